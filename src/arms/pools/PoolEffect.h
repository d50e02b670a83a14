#pragma once
// A pool of one effect kind ("SmallExplosion", "BigExplosion" or "FiredExplosion").
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "arms/pools/EffectObject.h"
#include "arms/pools/Pool.h"
#include "platform/Vector3.h"

namespace tanks {

class PoolEffect : public Pool<EffectObject> {
public:
    using Instantiate = std::function<std::unique_ptr<EffectObject>()>;

    PoolEffect(Instantiate make, std::string kind)
        : instantiate(std::move(make)), type(std::move(kind)) {}

    // Makes `count` idle effects in advance, hidden.
    void MakeIdle(std::size_t count) {
        Reserve(count);
        for (std::size_t i = 0; i < count && instantiate; ++i) {
            std::unique_ptr<EffectObject> made = instantiate();
            if (made)
                made->Hide();
            AdoptIdle(std::move(made));
        }
    }

    // The oldest idle effect, or a new one; shown at pos and handed out. Null only when no
    // effect can be made.
    EffectObject* Get(Vector3 pos) {
        EffectObject* effect = TakeOldestIdle();
        if (!effect)
            effect = Adopt(instantiate ? instantiate() : nullptr);
        if (!effect)
            return nullptr;
        effect->Show(pos);
        return HandOut(effect);
    }

    const std::string& Type() const { return type; }

private:
    Instantiate instantiate;
    std::string type;
};

}  // namespace tanks
