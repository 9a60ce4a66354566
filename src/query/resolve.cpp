// Text to places: codes, then names through the name index; one place a text means, or the
// candidates it could mean, or the nearest names when it means none.
#include "query.h"

#include "core/fold.h"
#include "nameindex.h"

#include "core/text.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string>

namespace corvanta::query {

Query::Query() = default;
Query::~Query() = default;

const NameIndex &Query::index() const { return NameIndex::prebuilt(); }

std::optional<Place> Query::airportByCode(QStringView code) const
{
    const std::string c = upper(code.toString().trimmed().toStdString());
    std::optional<AirportRecord> record;
    if (c.size() == 3 && isLetters(c))
        record = airports_.byIata(c);
    else if (c.size() == 4)
        record = airports_.byIcao(c);
    if (!record)
        return std::nullopt;
    return Place{PlaceKind::Airport, record->index, record->state, 0};
}

std::vector<Match> Query::find(QStringView text, int limit) const { return find(text, limit, false); }

std::vector<Match> Query::find(QStringView text, int limit, bool stopsOnly) const
{
    return find(text, limit, stopsOnly, nullptr);
}

std::vector<Match> Query::find(QStringView text, int limit, bool stopsOnly,
                               const std::function<bool(const Match &)> &enough) const
{
    std::vector<Match> out;
    const QString trimmed = text.toString().trimmed();
    if (trimmed.isEmpty() || limit <= 0)
        return out;
    std::string raw = trimmed.toStdString();
    // A ZIP+4 code ("15042-1234", "15042 1234", "150421234"), or one being typed, reads as
    // its ZIP code.
    if (raw.size() > 5 && isDigits(raw.substr(0, 5))) {
        std::string_view plus4 = std::string_view(raw).substr(5);
        if (plus4.front() == '-' || plus4.front() == ' ')
            plus4.remove_prefix(1);
        if (plus4.size() <= 4 && (plus4.empty() || isDigits(plus4)))
            raw.resize(5);
    }

    // Codes first: an airport by IATA or ICAO code, the departure cities it stands for, a
    // world airport, a metro code's area and airports, a ZIP.
    const auto airport = airportByCode(trimmed);
    if (airport) {
        out.push_back({*airport, MatchRank::Code});
        const auto iata = airports_.all()[airport->ref].iata;
        const auto cities = data::departureCities();
        for (int i = 0; i < int(cities.size()) && !iata.empty(); ++i)
            if (cities[i].iata == iata)
                out.push_back({{PlaceKind::DepartureCity, i, splitLabel(cities[i].label).second, 0}, MatchRank::Code});
    }
    addWorldCodeMatches(trimmed, airport.has_value(), out);
    if (isDigits(raw)) {
        for (int i = zips_.lowerBound(raw); i < zips_.size() && int(out.size()) < limit; ++i) {
            const ZipRecord z = zips_.at(i);
            if (z.zip.substr(0, raw.size()) != raw)
                break;
            out.push_back({{PlaceKind::ZipCode, i, z.state, 0},
                           z.zip.size() == raw.size() ? MatchRank::Code : MatchRank::Prefix});
        }
        return out;
    }
    if (enough && std::any_of(out.begin(), out.end(), enough))
        return out;

    const NameIndex &ix = index();
    const std::size_t room = std::size_t(std::max(0, limit - int(out.size())));
    for (const Match &m : ix.find(foldText(trimmed), foldText(trimmed, false), stopsOnly, room))
        if (std::none_of(out.begin(), out.end(), [&](const Match &o) { return o.place == m.place; }))
            out.push_back(m);
    addWorldNameMatches(foldText(trimmed), limit, out);
    return out;
}

Resolution Query::resolve(QStringView text, Purpose purpose) const
{
    std::optional<MatchRank> best;
    Resolution result = resolveAsTyped(text, purpose, &best);
    if (result.place || (best && *best <= MatchRank::Name))
        return result;
    // Nothing, or only the starts of names: a misspelling with one clear fix is read as that.
    const bool stopsOnly = purpose == Purpose::Stop;
    if (const auto fixed = spellingFix(text, stopsOnly)) {
        std::optional<MatchRank> fixedBest;
        Resolution read = resolveAsTyped(*fixed, purpose, &fixedBest);
        if (fixedBest) {
            read.readAs = read.place
                              ? (read.place->kind == PlaceKind::Airport ? title(*read.place) : label(*read.place))
                              : *fixed;
            return read;
        }
    }
    if (!best)
        result.suggestions = suggestions(text, stopsOnly);
    return result;
}

QString Query::readAsNote(const QString &typed, const QString &readAs)
{
    return QStringLiteral("%1: read as %2").arg(typed.trimmed(), readAs);
}

std::optional<QString> Query::spellingFix(QStringView text, bool stopsOnly) const
{
    const auto fix = index().clearFix(foldText(text), foldText(text, false), stopsOnly);
    if (!fix)
        return std::nullopt;
    // The fix as a text to resolve: an airport by its code, a place by its name, with the
    // state typed.
    if (fix->place.kind == PlaceKind::Airport)
        return toQString(airports_.all()[fix->place.ref].code());
    QString name = label(fix->place);
    name.chop(3);  // " PA"
    if (fix->state >= 0)
        name += u' ' + toQString(stateAbbr(fix->state));
    return name;
}

QStringList Query::suggestions(QStringView text, bool stopsOnly) const
{
    const std::string folded = foldText(text);
    const auto tokens = words(folded);
    if (tokens.empty())
        return {};
    const NameIndex &ix = index();
    const auto [nameTokens, state] = ix.trailingState(tokens, words(foldText(text, false)));
    const std::string name = join(std::span(tokens).first(nameTokens));
    auto near = ix.nearNames(name, stopsOnly, 5, state);
    if (near.empty() && state >= 0)
        near = ix.nearNames(name, stopsOnly, 5);
    QStringList out;
    for (const auto &n : near) {
        const QString shown = label(n.place);
        if (!out.contains(shown))
            out.push_back(shown);
    }
    return out;
}

Found Query::search(QStringView text, int limit) const
{
    Found found;
    if ((found.position = parsePosition(text)))
        return found;
    found.matches = find(text, limit);
    if (!found.matches.empty())
        return found;
    if (const auto fixed = spellingFix(text, false)) {
        found.matches = find(*fixed, limit);
        if (!found.matches.empty()) {
            found.readAs = *fixed;
            return found;
        }
    }
    found.suggestions = suggestions(text, false);
    return found;
}

Resolution Query::resolveAsTyped(QStringView text, Purpose purpose, std::optional<MatchRank> *bestRank) const
{
    Resolution result;
    const auto allowed = [purpose](const Place &p) {
        return purpose == Purpose::Position || p.kind == PlaceKind::DepartureCity || p.kind == PlaceKind::Airport
               || p.kind == PlaceKind::WorldAirport;
    };
    const auto wanted = [&](const Match &m) {
        return allowed(m.place)
               && (purpose == Purpose::Stop || m.place.kind == PlaceKind::FinderPlace || position(m.place));
    };
    // Only the best rank counts: a code that is wanted ends the search.
    std::vector<Match> matches;
    for (const auto &m : find(text, 400, purpose == Purpose::Stop,
                              [&](const Match &m) { return m.rank == MatchRank::Code && wanted(m); }))
        if (wanted(m))
            matches.push_back(m);
    if (matches.empty())
        return result;

    // The best rank decides; its matches must all mean one thing.
    const MatchRank best = std::min_element(matches.begin(), matches.end(), [](const Match &a, const Match &b) {
                               return a.rank < b.rank;
                           })->rank;
    *bestRank = best;
    std::vector<Place> top;
    for (const auto &m : matches)
        if (m.rank == best)
            top.push_back(m.place);
    // A name the US tables hold as well as the world's ("Birmingham") means the US place.
    const auto isWorld = [](const Place &p) { return p.kind == PlaceKind::WorldAirport; };
    if (!std::all_of(top.begin(), top.end(), isWorld))
        top.erase(std::remove_if(top.begin(), top.end(), isWorld), top.end());
    const auto identity = [&](const Place &p) -> std::string {
        if (p.kind == PlaceKind::WorldAirport)
            return "world " + label(p).toStdString();
        if (p.kind == PlaceKind::ZipCode && best == MatchRank::Code)
            return std::string(zips_.at(p.ref).zip);
        if (purpose == Purpose::Stop || best == MatchRank::Code) {
            if (p.kind == PlaceKind::DepartureCity) {
                const auto &c = data::departureCities()[p.ref];
                return c.iata.empty() ? std::string(c.label) : std::string(c.iata);
            }
            return std::string(airports_.all()[p.ref].code());
        }
        switch (p.kind) {
        case PlaceKind::Airport:
            return "airport " + std::string(airports_.all()[p.ref].code());
        case PlaceKind::ZipCode:
            if (best == MatchRank::Code)
                return std::string(zips_.at(p.ref).zip);
            [[fallthrough]];
        default:
            return foldText(label(p).toStdString());
        }
    };
    std::vector<std::string> ids;
    for (const auto &p : top) {
        const std::string id = identity(p);
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
            ids.push_back(id);
            result.candidates.push_back(title(p));
        }
    }
    // A stop that only airports match, one of them with scheduled service, is that one
    // ("Wilkes-Barre": AVP, not the field of the same name beside it).
    if (ids.size() > 1 && purpose == Purpose::Stop) {
        const auto served = [&](const Place &p) {
            return p.kind == PlaceKind::Airport && airports_.all()[p.ref].served;
        };
        const auto airport = [](const Place &p) { return p.kind == PlaceKind::Airport; };
        if (std::all_of(top.begin(), top.end(), airport) && std::count_if(top.begin(), top.end(), served) == 1) {
            top.erase(std::remove_if(top.begin(), top.end(), std::not_fn(served)), top.end());
            ids.resize(1);
        }
    }
    if (ids.size() > 1)
        return result;
    result.candidates.clear();
    // A stop is named as the trip list names it; a code asked as a position means the airport.
    const auto preference = [purpose, best](PlaceKind k) {
        if (purpose == Purpose::Stop)
            return k == PlaceKind::DepartureCity ? 0 : 1;
        if (best == MatchRank::Code)
            return k == PlaceKind::Airport ? 0 : 1;
        switch (k) {
        case PlaceKind::FinderPlace:
            return 0;
        case PlaceKind::ZipCode:
            return 1;
        case PlaceKind::DepartureCity:
            return 2;
        case PlaceKind::Airport:
        case PlaceKind::WorldAirport:
            return 3;
        case PlaceKind::Metro:
            break;
        }
        return 4;
    };
    const Place chosen = *std::min_element(top.begin(), top.end(), [&](const Place &a, const Place &b) {
        return preference(a.kind) < preference(b.kind);
    });
    // A position is asked about for its answers: look up its finder place now, once.
    result.place = purpose == Purpose::Position ? located(chosen) : chosen;
    return result;
}

}  // namespace corvanta::query
