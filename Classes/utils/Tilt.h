#pragma once

/// The phone's last noticeable tilt, in units of gravity. The accelerometer listener writes it; it moves the shine on
/// six-star cards.
inline float g_acceX = 0;
inline float g_acceY = 0;
