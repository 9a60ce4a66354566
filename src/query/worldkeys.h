// The world's airports as world.cpp matches typed text against them: the folded name and city
// of each, in the world table's order. Made at build time (tools/indexgen writes them beside
// the name index) by buildWorldKeys(), which a test runs to show that the arrays are what it
// makes, so no program folds the world's names when it runs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvanta::query {

// One world airport's keys in the pool: its folded name, then its folded city.
struct WorldKey
{
    std::uint32_t at;
    std::uint16_t nameLength;
    std::uint16_t cityLength;

    friend bool operator==(const WorldKey &, const WorldKey &) = default;
};

struct WorldKeysData
{
    std::string pool;
    std::vector<WorldKey> keys;
};

WorldKeysData buildWorldKeys();

// The keys made at build time.
std::string_view prebuiltWorldPool();
const WorldKey *prebuiltWorldKeys();  // one a world airport

}  // namespace corvanta::query
