// Fuzz target for text resolution: whatever a user or a script types is folded, read as a
// ZIP code or a position, looked up as a code and as a name, and split into a route's stops,
// and the answers must keep their shape: folded text is lower-case words joined by single
// spaces and folds to itself (the same way), positions are on the globe, stops are trimmed and not empty,
// results stay within their limit in rank order, a resolved route has a leg between each two
// stops and their sum as its total.
#include "cli/questions.h"
#include "fuzzcheck.h"
#include "core/fold.h"
#include "query/query.h"

#include <QString>
#include <algorithm>

using namespace corvanta;
using namespace corvanta::query;

namespace {

void checkFolded(const std::string &folded, bool expandShortWords)
{
    FUZZ_CHECK(folded.find("  ") == std::string::npos);
    FUZZ_CHECK(folded.empty() || (folded.front() != ' ' && folded.back() != ' '));
    for (const char c : folded)
        FUZZ_CHECK(!(c >= 'A' && c <= 'Z'));
    FUZZ_CHECK(foldText(std::string_view(folded), expandShortWords) == folded);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const Query q;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    checkFolded(foldText(text), true);
    checkFolded(foldText(text, false), false);
    const QByteArray utf8 = text.toUtf8();
    FUZZ_CHECK(foldText(std::string_view(utf8.constData(), std::size_t(utf8.size()))) == foldText(text));

    if (const auto at = corvanta::query::parsePosition(text)) {
        FUZZ_CHECK(at->lat >= -90 && at->lat <= 90 && at->lon >= -180 && at->lon <= 180);
        const auto rows = q.nearestTo(*at, corvanta::query::positionText(*at));
        FUZZ_CHECK(!rows.empty() && rows.size() <= 2);
    }

    for (const QString &stop : Query::splitStops(text))
        FUZZ_CHECK(!stop.isEmpty() && stop == stop.trimmed());

    if (const auto code = q.airportByCode(text))
        FUZZ_CHECK(code->kind == PlaceKind::Airport && !q.label(*code).isEmpty());

    const auto found = q.find(text, 12);
    FUZZ_CHECK(found.size() <= 12);
    // Codes lead; the names after them are ranked by what a person most likely means, not by
    // how they matched alone.
    FUZZ_CHECK(
        std::is_partitioned(found.begin(), found.end(), [](const Match &m) { return m.rank == MatchRank::Code; }));
    for (const Match &m : found)
        FUZZ_CHECK(!q.label(m.place).isEmpty() && !q.title(m.place).isEmpty() && !q.answer(m.place).isEmpty());

    // Resolution as a stop is reached through the route below.
    const Resolution r = q.resolve(text, Purpose::Position);
    if (r.place) {
        FUZZ_CHECK(r.candidates.isEmpty());
        FUZZ_CHECK(!q.nearest(*r.place).empty() || !q.position(*r.place));
    }
    FUZZ_CHECK(!corvanta::cli::noMatchMessage(text, r).isEmpty());

    const RouteAnswer route = q.route(text);
    for (const Place &stop : route.stops)
        FUZZ_CHECK(stop.kind == PlaceKind::DepartureCity || stop.kind == PlaceKind::Airport
                   || stop.kind == PlaceKind::WorldAirport);
    if (route.failedStop.isEmpty()) {
        FUZZ_CHECK(route.legs.size() + 1 == std::max<std::size_t>(route.stops.size(), 1));
        int total = 0;
        for (const Leg &leg : route.legs) {
            // 0 only from a place to itself; no two airports on Earth lie 13,000 miles apart.
            FUZZ_CHECK(leg.miles >= (leg.from == leg.to ? 0 : 1) && leg.miles < 13000);
            total += leg.miles;
        }
        FUZZ_CHECK(total == route.total);
    }
    return 0;
}
