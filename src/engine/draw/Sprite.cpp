/*
 * Passes its calls on to the art cache, except that an empty handle measures zero.
 */
#include "engine/draw/Sprite.h"

#include "engine/draw/ArtCache.h"

Sprite Sprite::Load(std::string_view path, const Palette& palette) { return ArtCache::Instance().Load(path, palette); }

Vec2 Sprite::Size() const { return *this ? ArtCache::Instance().FileOf(*this).size : Vec2(0, 0); }
