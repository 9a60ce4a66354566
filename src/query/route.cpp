// Routes: a text split into stops, each resolved as a stop, and the legs between them.
#include "query.h"

#include "core/fold.h"

#include <algorithm>

namespace corvanta::query {

namespace {

bool isDash(QChar c) { return c == u'-' || c == QChar(0x2013) || c == QChar(0x2014); }

// The text between two separators, and what separated it from the text before.
struct Piece
{
    // From the loosest separator to the tightest.
    enum class After : std::uint8_t {
        Start,  // the first piece
        Comma,  // "," or ";": "Freedom, PA", "Pittsburgh, Chicago"
        Hyphen,  // a dash with a space beside it, or with another separator: "Chicago - New York"
        TightHyphen,  // a dash inside a word: "Winston-Salem", "PIT-ORD"
    };
    QString text;
    After after;
};

std::vector<Piece> splitPieces(QStringView text)
{
    std::vector<Piece> pieces;
    QString current;
    // What separates the next piece from the last one kept: the loosest of the separators
    // met since, so that "PIT--ORD" and "PIT, -ORD" stay apart.
    Piece::After after = Piece::After::TightHyphen;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const QChar c = i < text.size() ? text[i] : QChar();
        const bool end = i == text.size();
        if (!end && !isDash(c) && c != u',' && c != u';') {
            current += c;
            continue;
        }
        const QString trimmed = current.trimmed();
        if (!trimmed.isEmpty()) {
            pieces.push_back({trimmed, pieces.empty() ? Piece::After::Start : after});
            after = Piece::After::TightHyphen;
        }
        if (end)
            break;
        Piece::After kind = Piece::After::Comma;
        if (isDash(c)) {
            const bool spaced = (i > 0 && text[i - 1].isSpace()) || (i + 1 < text.size() && text[i + 1].isSpace());
            kind = spaced || trimmed.isEmpty() ? Piece::After::Hyphen : Piece::After::TightHyphen;
        }
        after = std::min(after, kind);
        current.clear();
    }
    return pieces;
}

bool isStateCode(const QString &piece) { return stateOfAbbr(foldText(piece, false)) >= 0; }

bool isStateName(const QString &piece)
{
    const std::string folded = foldText(piece, false);
    for (int s = 0; s <= kDistrictOfColumbia; ++s)
        if (folded == foldText(stateName(s)))
            return true;
    return false;
}

// "PIT", not "Del" (of "Del-Rio"): codes typed as codes are stops of their own, and asking
// whether "PIT-ORD" names a stop would cost a search of every name.
bool isCodeInCapitals(const Query &q, const QString &text)
{
    if (text.size() != 3 || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; }))
        return false;
    return q.airportByCode(text) || q.worldAirportByCode(text) || q.metroByCode(text);
}

// A leg measured once: the geodesic in metres, and the whole miles rounded from it by
// distance()'s rule (a place to itself is no distance).
Leg measuredLeg(const Query &q, const Place &from, const Place &to)
{
    Leg leg{from, to, -1, std::nullopt};
    const auto a = q.position(from);
    const auto b = q.position(to);
    if (!a || !b)
        return leg;
    const GeodesicLine line = geodesic(*a, *b);
    leg.metres = line.metres;
    leg.miles = from == to ? 0 : tableMiles(line.miles);
    return leg;
}

}  // namespace

QStringList Query::splitStops(QStringView text)
{
    // Without the tables: a state code belongs to the stop before it ("Freedom, PA",
    // "Pittsburgh PA - Chicago IL"), and so does a state's name after a comma ("Freedom,
    // Pennsylvania"); after a dash a name is a stop of its own ("Chicago - New York").
    QStringList stops;
    for (const Piece &p : splitPieces(text)) {
        const bool belongsBefore =
            !stops.isEmpty() && (isStateCode(p.text) || (p.after == Piece::After::Comma && isStateName(p.text)));
        if (belongsBefore)
            stops.back() += u' ' + p.text;
        else
            stops.push_back(p.text);
    }
    return stops;
}

bool Query::namesAStop(const QString &text) const
{
    std::optional<MatchRank> best;
    const Resolution r = resolveAsTyped(text, Purpose::Stop, &best);
    return best && *best <= MatchRank::Prefix && (r.place || !r.candidates.isEmpty());
}

std::vector<Query::StopText> Query::stopTexts(QStringView text) const
{
    const std::vector<Piece> pieces = splitPieces(text);
    std::vector<StopText> stops;
    for (std::size_t i = 0; i < pieces.size();) {
        QString stop = pieces[i].text;
        ++i;
        // A hyphenated name ("Winston-Salem", "Wilkes-Barre") was split at its hyphen: the
        // two pieces are one stop where together they name one, or start its name.
        if (i < pieces.size() && pieces[i].after == Piece::After::TightHyphen && !isCodeInCapitals(*this, stop)
            && !isCodeInCapitals(*this, pieces[i].text)) {
            const QString joined = stop + u'-' + pieces[i].text;
            if (namesAStop(joined)) {
                stop = joined;
                ++i;
            }
        }
        // A state after the stop's name: its code always ("Freedom, PA", "Portland ME-BOS");
        // its name after a comma ("Albany, New York"), unless that name is a stop of its own
        // and the two together are none ("Chicago, New York"). After a dash a state's name
        // is the city's ("Chicago - New York").
        if (i < pieces.size()) {
            const QString &next = pieces[i].text;
            bool belongs = isStateCode(next);
            if (!belongs && pieces[i].after == Piece::After::Comma && isStateName(next))
                belongs = namesAStop(stop + u' ' + next) || !namesAStop(next);
            if (belongs) {
                stop += u' ' + next;
                ++i;
            }
        }
        stops.push_back({stop, i < pieces.size() && pieces[i].after == Piece::After::TightHyphen});
    }
    return stops;
}

RouteAnswer Query::route(QStringView text) const
{
    RouteAnswer answer;
    const std::vector<StopText> stops = stopTexts(text);
    for (std::size_t i = 0; i < stops.size(); ++i) {
        QString typed = stops[i].text;
        Resolution r = resolve(typed, Purpose::Stop);
        // A hyphenated name misspelt ("Winston-Salm") was split at its hyphen too.
        if (!r.place && stops[i].hyphenToNext && i + 1 < stops.size()) {
            const QString both = stops[i].text + u'-' + stops[i + 1].text;
            Resolution joined = resolve(both, Purpose::Stop);
            if (joined.place) {
                r = std::move(joined);
                typed = both;
                ++i;
            }
        }
        if (!r.place) {
            answer.failedStop = stops[i].text;
            answer.failure = std::move(r);
            answer.legs.clear();
            answer.total = 0;
            return answer;
        }
        if (!r.readAs.isEmpty())
            answer.readAs << readAsNote(typed, r.readAs);
        answer.stops.push_back(*r.place);
    }
    for (std::size_t i = 1; i < answer.stops.size(); ++i) {
        answer.legs.push_back(measuredLeg(*this, answer.stops[i - 1], answer.stops[i]));
        answer.total += answer.legs.back().miles;
    }
    return answer;
}

}  // namespace corvanta::query
