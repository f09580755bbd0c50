/*
 * Copies an accelerometer reading to g_acceX and g_acceY if it differs enough from the reading
 * before it.
 */
#include "Classes/views/boot/LGlobalAccelermeterListener.h"

#include <cmath>

#include "Classes/utils/Tilt.h"

LGlobalAccelermeterListener* LGlobalAccelermeterListener::getInstance() {
    static LGlobalAccelermeterListener listener;
    return &listener;
}

void LGlobalAccelermeterListener::didAccelerate(const engine::Acceleration& reading) {
    constexpr double NOTICEABLE = 0.01;
    // One axis is enough: from (0, 0) to (0.02, 0.001), both globals are updated.
    const bool hasMoved = std::abs(reading.x - lastX) >= NOTICEABLE || std::abs(reading.y - lastY) >= NOTICEABLE;
    lastX = static_cast<float>(reading.x);
    lastY = static_cast<float>(reading.y);
    if (!hasMoved) return;
    g_acceX = lastX;
    g_acceY = lastY;
}
