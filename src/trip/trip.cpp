#include "trip.h"

#include <algorithm>

namespace corvanta::trip {

namespace {

auto hasId(int id)
{
    return [id](const TripLeg &leg) { return leg.id == id; };
}

}  // namespace

int Trip::addLeg(TripLeg leg)
{
    leg.id = m_nextId++;
    // A running sum in double precision, as the total has always been kept.
    m_total = m_total.value_or(0.0) + leg.miles;
    m_legs.push_back(std::move(leg));
    emit legAdded(m_legs.back());
    emit changed();
    return m_legs.back().id;
}

bool Trip::removeLeg(int id)
{
    const auto found = std::find_if(m_legs.begin(), m_legs.end(), hasId(id));
    if (found == m_legs.end())
        return false;
    m_total = m_total.value_or(0.0) - found->miles;
    m_legs.erase(found);
    emit legRemoved(id);
    emit changed();
    return true;
}

void Trip::clear()
{
    m_legs.clear();
    m_total.reset();
    emit cleared();
    emit changed();
}

const TripLeg *Trip::leg(int id) const
{
    const auto found = std::find_if(m_legs.begin(), m_legs.end(), hasId(id));
    return found == m_legs.end() ? nullptr : &*found;
}

QString Trip::totalText() const { return m_total ? formatTotal(*m_total) : QString(); }

QString tripItem(const QString &departure, const QString &destination, int miles)
{
    return departure + QStringLiteral("  -  ") + destination + QStringLiteral("  =  ") + QString::number(miles);
}

QString tripItem(const TripLeg &leg) { return tripItem(leg.from.label, leg.to.label, leg.miles); }

QString formatTotal(double total) { return QString::number(total, 'g', 15); }

}  // namespace corvanta::trip
