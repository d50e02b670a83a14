#pragma once
// An SDL texture owned by one object and destroyed with it.
#include <SDL.h>

#include <memory>

namespace tanks::frontend {

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

using OwnedTexture = std::unique_ptr<SDL_Texture, TextureDeleter>;

}  // namespace tanks::frontend
