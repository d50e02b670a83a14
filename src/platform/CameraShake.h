#pragma once
// The camera-shake component: a shake request with a direction, a magnitude and a
// duration. The front end shakes its camera from the requests; headless runs only keep
// them, so tests can check what was asked.
#include "platform/Vector2.h"

namespace tanks {

class CameraShake {
public:
    struct Request {
        Vector2 direction;
        float magnitude = 0.0f;  // [Units: world units]
        float duration = 0.0f;   // [Units: seconds]
    };

    virtual ~CameraShake() = default;

    // Asks for a shake; the last request and the number of requests are kept.
    virtual void Shake(Vector2 direction, float magnitude, float duration) {
        last = {direction, magnitude, duration};
        ++count;
    }

    const Request& LastRequest() const { return last; }
    int RequestCount() const { return count; }

private:
    Request last;
    int count = 0;
};

}  // namespace tanks
