#include "nameindex.h"

#include "core/labelorder.h"
#include "core/fold.h"
#include "nameindex_data.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <span>
#include <tuple>

namespace corvanta::query {

namespace {

// Words at least this long are looked for in the whole pool at once (see find()).
constexpr std::size_t kShortestAnchor = 3;

bool isStop(PlaceKind kind) { return kind == PlaceKind::DepartureCity || kind == PlaceKind::Airport; }

// Where in `key` its `at`-th letter (spaces not counted) stands; key.size() past the last.
std::size_t spacedOffset(std::string_view key, std::size_t at)
{
    for (std::size_t i = 0; i < key.size(); ++i)
        if (key[i] != ' ' && at-- == 0)
            return i;
    return key.size();
}

// Whether the letters [from, from + length) of `key` (spaces not counted) start a word and,
// for `whole`, end one.
bool spansWords(std::string_view key, std::size_t from, std::size_t length, bool whole)
{
    const std::size_t start = spacedOffset(key, from);
    if (start >= key.size() || (start > 0 && key[start - 1] != ' '))
        return false;
    if (!whole)
        return true;
    const std::size_t end = spacedOffset(key, from + length);
    return end == key.size() || key[end - 1] == ' ';
}

bool hasWord(std::string_view key, std::string_view word)
{
    for (std::size_t at = key.find(word); at != std::string_view::npos; at = key.find(word, at + 1))
        if ((at == 0 || key[at - 1] == ' ') && (at + word.size() == key.size() || key[at + word.size()] == ' '))
            return true;
    return false;
}

// Whether `bits` has `n` bits set or more (n small: cheaper than counting them all).
bool atLeast(std::uint32_t bits, int n)
{
    for (; bits != 0 && n > 0; bits &= bits - 1)
        --n;
    return n <= 0;
}

// The order of kinds among the well-known: departure cities, then airports, then places.
int tier(PlaceKind kind)
{
    switch (kind) {
    case PlaceKind::DepartureCity:
        return 0;
    case PlaceKind::Airport:
        return 1;
    case PlaceKind::FinderPlace:
        return 2;
    case PlaceKind::ZipCode:
    case PlaceKind::WorldAirport:  // not in the index
    case PlaceKind::Metro:
        break;
    }
    return 3;
}

}  // namespace

NameIndex::NameIndex(std::string_view pool, std::span<const IndexEntry> entries,
                     std::span<const std::string_view> stateKeys, std::string_view compactPool,
                     std::span<const std::uint32_t> compactAt, std::span<const std::uint16_t> weights,
                     std::span<const std::uint32_t> letters)
    : pool_(pool),
      entries_(entries),
      stateKeys_(stateKeys),
      compactPool_(compactPool),
      compactAt_(compactAt),
      weights_(weights),
      letters_(letters)
{
    // The entries are grouped by kind, in PlaceKind order.
    for (std::size_t k = 0; k < kindRange_.size(); ++k) {
        const auto below = [k](const IndexEntry &e) { return std::size_t(e.kind) < k; };
        const auto upTo = [k](const IndexEntry &e) { return std::size_t(e.kind) <= k; };
        kindRange_[k] = {
            std::uint32_t(std::partition_point(entries_.begin(), entries_.end(), below) - entries_.begin()),
            std::uint32_t(std::partition_point(entries_.begin(), entries_.end(), upTo) - entries_.begin())};
    }
}

const NameIndex &NameIndex::prebuilt()
{
    static const NameIndex index(std::string_view(prebuilt::kPool, sizeof prebuilt::kPool - 1), prebuilt::kEntries,
                                 prebuilt::kStateKeys,
                                 std::string_view(prebuilt::kCompactPool, sizeof prebuilt::kCompactPool - 1),
                                 prebuilt::kCompactAt, prebuilt::kWeights, prebuilt::kLetters);
    return index;
}

Place NameIndex::place(const IndexEntry &e)
{
    // The index holds a ZIP code's place only where the finder lists none of its name.
    return {e.kind, int(e.ref), e.state, e.rows,
            e.kind == PlaceKind::ZipCode ? Place::kNoFinderPlace : Place::kNotLocated};
}

bool NameIndex::wellKnown(std::uint32_t i) const
{
    switch (entries_[i].kind) {
    case PlaceKind::DepartureCity:
        return true;
    case PlaceKind::Airport:
        return weights_[i] > 0;  // only the primary airports have a size
    case PlaceKind::FinderPlace:
        return weights_[i] >= kLargePlaceWeight;
    case PlaceKind::ZipCode:
    case PlaceKind::WorldAirport:  // not in the index
    case PlaceKind::Metro:
        break;
    }
    return false;
}

std::optional<std::uint32_t> NameIndex::airportEntryOf(std::uint32_t cityEntry) const
{
    const std::string_view iata = data::departureCities()[entries_[cityEntry].ref].iata;
    const auto airports = data::airports();
    const auto it = std::lower_bound(airports.begin(), airports.end(), iata,
                                     [](const data::Airport &a, std::string_view code) { return a.iata < code; });
    if (iata.empty() || it == airports.end() || it->iata != iata)
        return std::nullopt;
    // The airports' entries follow the airport table's order, one each.
    const auto ref = std::uint32_t(it - airports.begin());
    const auto [first, end] = kindRange_[std::size_t(PlaceKind::Airport)];
    if (first + ref >= end || entries_[first + ref].ref != ref)
        return std::nullopt;
    return first + ref;
}

std::vector<std::uint32_t> NameIndex::entriesStartingAWordWith(std::span<const std::string_view> words,
                                                               bool stopsOnly) const
{
    // The stretches of the pool to look in: all of it, or the departure cities' and the
    // airports' keys.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> stretches;  // [first, end) entries
    if (stopsOnly) {
        stretches.push_back(kindRange_[std::size_t(PlaceKind::DepartureCity)]);
        stretches.push_back(kindRange_[std::size_t(PlaceKind::Airport)]);
    } else {
        stretches.emplace_back(0, std::uint32_t(entries_.size()));
    }
    const auto offsetOf = [this](std::uint32_t entry) {
        return entry < compactAt_.size() ? compactAt_[entry] : std::uint32_t(compactPool_.size());
    };
    std::vector<std::uint32_t> found;
    for (const std::string_view word : words) {
        const std::boyer_moore_horspool_searcher searcher(word.begin(), word.end());
        for (const auto &[first, end] : stretches) {
            const auto stop = compactPool_.begin() + offsetOf(end);
            for (auto at = compactPool_.begin() + offsetOf(first);;) {
                const auto hit = std::search(at, stop, searcher);
                if (hit == stop)
                    break;
                at = hit + 1;
                const auto offset = std::uint32_t(hit - compactPool_.begin());
                // The keys lie one after another in the pool: the one that holds this offset.
                const auto i =
                    std::uint32_t(std::upper_bound(compactAt_.begin(), compactAt_.end(), offset) - compactAt_.begin())
                    - 1;
                const std::string_view compact = compactKey(i);
                if (offset + word.size() <= compactAt_[i] + compact.size()
                    && spansWords(key(entries_[i]), offset - compactAt_[i], word.size(), false))
                    found.push_back(i);
            }
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::pair<std::size_t, int> NameIndex::trailingState(std::span<const std::string_view> tokens,
                                                     std::span<const std::string_view> rawTokens) const
{
    // A trailing state, as code ("Freedom, PA") or name ("Freedom Pennsylvania").
    if (tokens.size() > 1 && rawTokens.size() == tokens.size()) {
        if (const int s = stateOfAbbr(rawTokens.back()); s >= 0)
            return {tokens.size() - 1, s};
        for (int s = 0; s < int(stateKeys_.size()); ++s) {
            const auto stateWords = words(stateKeys_[s]);
            if (stateWords.size() < tokens.size()
                && std::equal(stateWords.begin(), stateWords.end(), tokens.end() - stateWords.size()))
                return {tokens.size() - stateWords.size(), s};
        }
    }
    return {tokens.size(), -1};
}

std::optional<NameIndex::Fix> NameIndex::clearFix(std::string_view folded, std::string_view asTyped,
                                                  bool stopsOnly) const
{
    const auto tokens = words(folded);
    const auto [nameTokens, state] = trailingState(tokens, words(asTyped));
    const std::string name = join(std::span(tokens).first(nameTokens));
    const std::size_t letters = withoutSpaces(name).size();
    const int most = letters < 5 ? 0 : letters <= 8 ? 1 : 2;
    if (most == 0)
        return std::nullopt;
    const auto near = nearNames(name, stopsOnly, 2, state, true, false, most);
    if (near.empty() || near[0].distance == 0 || near[0].distance > most
        || (near.size() > 1 && near[1].distance == near[0].distance))
        return std::nullopt;
    return Fix{near[0].place, state};
}

std::vector<Match> NameIndex::find(std::string_view folded, std::string_view asTyped, bool stopsOnly,
                                   std::size_t room) const
{
    auto tokens = words(folded);
    if (tokens.empty())
        return {};
    const auto rawTokens = words(asTyped);

    const auto [nameTokens, stateFilter] = trailingState(tokens, rawTokens);

    struct Hit
    {
        MatchRank rank;
        bool whole;  // the words typed are whole words of the name
        std::uint32_t entry;
        int group = 0;  // see rankOrder
        std::uint16_t weight = 0;  // how large, for the order within a group
    };
    std::vector<Hit> hits;
    const auto finderPlaces = kindRange_[std::size_t(PlaceKind::FinderPlace)];
    const auto zipPlaces = kindRange_[std::size_t(PlaceKind::ZipCode)];
    const auto scan = [&](int filter, std::size_t count) {
        const std::string name = join(std::span(tokens).first(count));
        // The last word as typed may still be growing ("st" on its way to "state").
        std::string nameAsTyped = name;
        std::vector<std::string_view> lastAlternatives{tokens[count - 1]};
        if (count <= rawTokens.size() && rawTokens[count - 1] != tokens[count - 1]) {
            lastAlternatives.push_back(rawTokens[count - 1]);
            nameAsTyped = join(std::span(tokens).first(count - 1));
            if (!nameAsTyped.empty())
                nameAsTyped.push_back(' ');
            nameAsTyped.append(rawTokens[count - 1]);
        }
        // Spaces inside a name do not matter: the name typed and each key are also compared
        // without them ("laguardia", "la guardia").
        const std::string compactName = withoutSpaces(name);
        const std::string compactAsTyped = withoutSpaces(nameAsTyped);
        // Every match starts a word of its key with the first word typed (with one word, in
        // one of its two forms), spaces inside the key aside; a word that long is rare
        // enough to be looked for in the pool, and only the entries holding it are weighed.
        // A route's stops, a small part of the index, are weighed one by one.
        std::vector<std::string_view> anchors{tokens[0]};
        if (count == 1 && lastAlternatives.size() > 1)
            anchors.push_back(lastAlternatives[1]);
        const bool anchored = !stopsOnly && std::all_of(anchors.begin(), anchors.end(), [](std::string_view w) {
            return w.size() >= kShortestAnchor;
        });
        // Only a key that holds the text without its spaces from the start of a word can match
        // it so: those are looked for at once, unless they are the anchors' entries already
        // (one word typed). A text of fewer than three letters spans no space worth leaving out.
        const bool anchorsHoldIt = anchored && count == 1;
        const bool filterHolders = !anchorsHoldIt;
        std::vector<std::uint32_t> compactHolders;
        if (compactName.size() >= kShortestAnchor && filterHolders) {
            const std::array<std::string_view, 2> whole{compactName, compactAsTyped};
            compactHolders =
                entriesStartingAWordWith(std::span(whole).first(compactAsTyped == compactName ? 1 : 2), stopsOnly);
        }
        const auto consider = [&](std::uint32_t i) __attribute__((always_inline))
        {
            const auto &e = entries_[i];
            if (stopsOnly && !isStop(e.kind))
                return;
            if (filter >= 0 && e.state != filter)
                return;
            const std::string_view key = this->key(e);
            if (key == name) {
                hits.push_back({MatchRank::Name, true, i});
                return;
            }
            if (key.starts_with(name) || key.starts_with(nameAsTyped)) {
                // Whether the words are whole matters only for the well-known (see rankOrder).
                const bool whole = wellKnown(i)
                                   && ((key.starts_with(name) && key[name.size()] == ' ')
                                       || (key.starts_with(nameAsTyped) && key[nameAsTyped.size()] == ' '));
                hits.push_back({MatchRank::Prefix, whole, i});
                return;
            }
            bool all = true;
            for (std::size_t t = 0; t + 1 < count && all; ++t)
                all = hasWordPrefix(key, tokens[t]);
            if (all && std::any_of(lastAlternatives.begin(), lastAlternatives.end(), [&](std::string_view w) {
                    return hasWordPrefix(key, w);
                })) {
                // Whether the words are whole matters only for the well-known (see rankOrder).
                bool whole = wellKnown(i);
                for (std::size_t t = 0; t + 1 < count && whole; ++t)
                    whole = hasWord(key, tokens[t]);
                whole = whole && std::any_of(lastAlternatives.begin(), lastAlternatives.end(), [&](std::string_view w) {
                            return hasWord(key, w);
                        });
                hits.push_back({MatchRank::Word, whole, i});
                return;
            }
            // The same without spaces, where there are spaces to leave out.
            if (compactName.size() < kShortestAnchor
                || (filterHolders && !std::binary_search(compactHolders.begin(), compactHolders.end(), i)))
                return;
            const std::string_view compact = compactKey(i);
            if (compact.size() == key.size() && compactName.size() == name.size()
                && compactAsTyped.size() == nameAsTyped.size())
                return;
            if (compact == compactName) {
                hits.push_back({MatchRank::Name, true, i});
                return;
            }
            for (const std::string_view typed : {std::string_view(compactName), std::string_view(compactAsTyped)}) {
                if (compact.starts_with(typed)) {
                    hits.push_back({MatchRank::Prefix, spansWords(key, 0, typed.size(), true), i});
                    return;
                }
            }
            for (const std::string_view typed : {std::string_view(compactName), std::string_view(compactAsTyped)}) {
                bool found = false;
                bool whole = false;
                for (auto at = compact.find(typed); at != std::string_view::npos && !whole;
                     at = compact.find(typed, at + 1))
                    if (spansWords(key, at, typed.size(), false)) {
                        found = true;
                        whole = spansWords(key, at, typed.size(), true);
                    }
                if (found) {
                    hits.push_back({MatchRank::Word, whole, i});
                    return;
                }
            }
        };
        if (anchored) {
            for (const std::uint32_t i : entriesStartingAWordWith(anchors, false))
                consider(i);
            return;
        }
        for (std::uint32_t i = 0; i < entries_.size(); ++i) {
            // A route's stops are departure cities and airports only: the other kinds are skipped whole.
            if (stopsOnly && (i == finderPlaces.first || i == zipPlaces.first)) {
                i = (i == finderPlaces.first ? finderPlaces : zipPlaces).second;
                if (i >= entries_.size())
                    break;
            }
            consider(i);
        }
    };
    if (stateFilter >= 0)
        scan(stateFilter, nameTokens);
    if (hits.empty())
        scan(-1, tokens.size());

    // What a person most likely means comes first (rankOrder):
    //   0  a departure city, primary airport or large place of exactly that name;
    //   1  the airport of a departure city of group 0, whatever its own name ("columbus":
    //      CMH, John Glenn Columbus International), in the order of its city;
    //   2  one whose name starts with the words typed, or holds them as whole words where the
    //      text names a well-known place or no well-known name starts with it ("kennedy":
    //      John F Kennedy International);
    //   3-5  the rest's exact names, prefixes and word matches.
    // Within a group: the better match, then departure cities, airports and places in that
    // order among the well-known; the larger before the smaller; then kind, label, state.
    bool wellKnownName = false;
    bool wellKnownStart = false;
    for (const Hit &h : hits) {
        if (!wellKnown(h.entry))
            continue;
        wellKnownName = wellKnownName || h.rank == MatchRank::Name;
        wellKnownStart = wellKnownStart || h.rank == MatchRank::Name || h.rank == MatchRank::Prefix;
    }
    const auto rankOrder = [&](const Hit &h) {
        if (wellKnown(h.entry)) {
            if (h.rank == MatchRank::Name)
                return 0;
            if (h.whole && (h.rank == MatchRank::Prefix || wellKnownName || !wellKnownStart))
                return 2;
        }
        return 3 + int(h.rank) - int(MatchRank::Name);
    };
    for (Hit &h : hits) {
        h.group = rankOrder(h);
        h.weight = weights_[h.entry];
    }
    // The airports of the departure cities named exactly: a city's own airport is what a
    // traveller typing its name looks for next, however the airport itself is called.
    std::vector<std::pair<std::uint32_t, std::uint16_t>> cityAirports;  // entry, its city's weight
    for (const Hit &h : hits)
        if (h.group == 0 && entries_[h.entry].kind == PlaceKind::DepartureCity)
            if (const auto airport = airportEntryOf(h.entry))
                cityAirports.emplace_back(*airport, h.weight);
    for (const auto &[airport, weight] : cityAirports)
        for (Hit &h : hits)
            if (h.entry == airport && h.group >= 1) {
                h.weight = h.group == 1 ? std::max(h.weight, weight) : weight;
                h.group = 1;
            }
    const auto less = [&](const Hit &a, const Hit &b) {
        const int ga = a.group;
        const int gb = b.group;
        if (ga != gb)
            return ga < gb;
        if (a.rank != b.rank && ga != 1)
            return a.rank < b.rank;
        const auto &ea = entries_[a.entry];
        const auto &eb = entries_[b.entry];
        if (ga < 3 && tier(ea.kind) != tier(eb.kind))
            return tier(ea.kind) < tier(eb.kind);
        if (a.weight != b.weight)
            return a.weight > b.weight;
        if (ea.kind != eb.kind)
            return ea.kind < eb.kind;
        if (const int c = compareLabels(key(ea), key(eb)))
            return c < 0;
        if (ea.state != eb.state)
            return ea.state < eb.state;
        return a.entry < b.entry;
    };
    const std::size_t keep = std::min(room, hits.size());
    std::partial_sort(hits.begin(), hits.begin() + std::ptrdiff_t(keep), hits.end(), less);
    std::vector<Match> out;
    out.reserve(keep);
    for (std::size_t i = 0; i < keep; ++i)
        out.push_back({place(entries_[hits[i].entry]), hits[i].rank});
    return out;
}

std::vector<NameIndex::Near> NameIndex::nearNames(std::string_view folded, bool stopsOnly, std::size_t count, int state,
                                                  bool withZipPlaces, bool statesApart, int most) const
{
    const std::string typed = withoutSpaces(folded);
    if (typed.empty() || count == 0)
        return {};
    // The letters of the text, counted: a key whose letters differ by more than `limit`
    // cannot be within `limit` edits, and most keys are passed over on that count alone.
    std::array<int, 256> letters{};
    for (const char c : typed)
        ++letters[static_cast<unsigned char>(c)];
    const std::uint32_t typedLetters = letterMask(typed);

    struct Candidate
    {
        int distance;
        bool known;
        std::uint16_t weight;
        std::uint32_t entry;
    };
    const auto better = [this](const Candidate &a, const Candidate &b) {
        if (a.distance != b.distance)
            return a.distance < b.distance;
        if (a.known != b.known)
            return a.known;
        if (a.weight != b.weight)
            return a.weight > b.weight;
        return a.entry < b.entry;
    };
    // The best `count` distinct names so far (a name with its state, or without), best first.
    std::vector<Candidate> best;
    const auto sameName = [this, statesApart](std::uint32_t a, std::uint32_t b) {
        return (!statesApart || entries_[a].state == entries_[b].state) && compactKey(a) == compactKey(b);
    };
    // Further than about half the text is no spelling of it at all.
    int limit = most >= 0 ? most : std::max(3, int(typed.size() + 1) / 2);
    std::array<int, 256> seen{};
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
        const auto &e = entries_[i];
        if ((stopsOnly && !isStop(e.kind)) || (!withZipPlaces && e.kind == PlaceKind::ZipCode)
            || (state >= 0 && e.state != state))
            continue;
        const std::string_view compact = compactKey(i);
        if (std::abs(int(compact.size()) - int(typed.size())) > limit)
            continue;
        // Letters one holds and the other lacks, each an edit at least; then how many more of
        // each letter the key has than the text (those it has fewer of follow from the lengths).
        const std::uint32_t keyLetters = letters_[i];
        if (atLeast(keyLetters & ~typedLetters, limit + 1) || atLeast(typedLetters & ~keyLetters, limit + 1))
            continue;
        int more = 0;
        for (const char c : compact) {
            const auto u = static_cast<unsigned char>(c);
            more += ++seen[u] > letters[u] ? 1 : 0;
        }
        for (const char c : compact)
            seen[static_cast<unsigned char>(c)] = 0;
        const int fewer = more - (int(compact.size()) - int(typed.size()));
        if (std::max(more, fewer) > limit)
            continue;
        const int d = spellingDistance(typed, compact, limit);
        if (d > limit)
            continue;
        const Candidate c{d, wellKnown(i), weights_[i], i};
        const auto same =
            std::find_if(best.begin(), best.end(), [&](const Candidate &b) { return sameName(b.entry, i); });
        if (same != best.end()) {
            if (!better(c, *same))
                continue;
            best.erase(same);
        }
        best.insert(std::upper_bound(best.begin(), best.end(), c, better), c);
        if (best.size() > count)
            best.pop_back();
        if (best.size() == count)
            limit = best.back().distance;
    }
    std::vector<Near> out;
    out.reserve(best.size());
    for (const Candidate &c : best)
        out.push_back({place(entries_[c.entry]), c.distance});
    return out;
}

}  // namespace corvanta::query
