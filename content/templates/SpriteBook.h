// The templates look sprites up in the art forge's book; one class serves both.
#pragma once

#include "content/art/SpriteBook.h"
