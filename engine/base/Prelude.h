#pragma once

// The engine's basic vocabulary, without the namespace: game code uses these names on nearly every line.

#include "engine/base/Array.h"
#include "engine/base/Boxed.h"
#include "engine/base/Color.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Geometry.h"
#include "engine/base/Property.h"
#include "engine/base/Ref.h"
#include "engine/base/Text.h"

using engine::Array;
using engine::cast;
using engine::Color3;
using engine::Color4;
using engine::Dictionary;
using engine::make;
using engine::makeRef;
using engine::Point;
using engine::Property;
using engine::Rect;
using engine::Ref;
using engine::Set;
using engine::Size;
using engine::Weak;
