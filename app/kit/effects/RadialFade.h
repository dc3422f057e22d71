#pragma once

/// An opacity that fades with the distance from a centre: `innerOpacity` inside `startRadius`,
/// `middleOpacity` halfway to `endRadius` and none from there outwards, linear in between.
struct RadialFade
{
    double innerOpacity = 0;
    double middleOpacity = 0;
    double startRadius = 0;
    double endRadius = 0;

    bool operator==(const RadialFade &) const = default;

    double opacityAt(double distance) const;
    /// Whether it leaves every distance clear.
    bool isClear() const { return endRadius <= 0; }
};
