#pragma once

// A place on the map in degrees. Not QGeoCoordinate: that type refuses longitudes beyond 180 degrees,
// and the map's pan bounds reach past the eastern edge of the world.
struct MapLocation
{
    double latitude = 0.0;
    double longitude = 0.0;

    friend bool operator==(const MapLocation &a, const MapLocation &b)
    {
        return a.latitude == b.latitude && a.longitude == b.longitude;
    }
    friend bool operator!=(const MapLocation &a, const MapLocation &b) { return !(a == b); }
};
