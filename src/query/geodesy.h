// Distances and directions on the WGS84 ellipsoid, in the units and forms the tables use.
#pragma once

#include "core/tables.h"

#include <cmath>

namespace corvanta::query {

struct Position
{
    double lat = 0;
    double lon = 0;
};

// The tables hold positions to five decimals but keep some as floats; rounding back to five
// decimals gives the exact figure the distances were computed from.
inline Position heldPosition(data::GeoPoint p)
{
    const auto five = [](float v) { return std::round(double(v) * 1e5) / 1e5; };
    return {five(p.lat), five(p.lon)};
}

struct GeodesicLine
{
    double metres;  // unrounded
    double miles;  // statute miles, unrounded
    double azimuth;  // initial azimuth at `from`, degrees clockwise from north
};

GeodesicLine geodesic(Position from, Position to);

// Whole statute miles as the tables show them: rounded to the nearest mile, at least 1
// (two places held at one point still show a distance).
int tableMiles(double miles);

// The 8-point compass sector (45 degrees each, N centred on 0) of an azimuth.
data::Compass compassOf(double azimuth);

}  // namespace corvanta::query
