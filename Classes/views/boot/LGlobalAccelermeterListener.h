#pragma once

#include "engine/input/Accelerometer.h"

/// Publishes the phone's tilt for the card icons' shine, and keeps the sensor's tremble out of it.
class LGlobalAccelermeterListener {
public:
    static LGlobalAccelermeterListener* getInstance();

    void didAccelerate(const engine::Acceleration& reading);

private:
    float lastX = 0;
    float lastY = 0;
};
