#pragma once

// All that a file of actions usually needs. It is the server's precompiled header.

#include "devserver/api/Action.h"
#include "devserver/api/Call.h"
#include "devserver/api/Guard.h"
#include "devserver/core/Chance.h"
#include "devserver/core/Clock.h"
#include "devserver/core/Json.h"
#include "devserver/core/Refusal.h"
#include "devserver/core/Store.h"
#include "devserver/core/Tables.h"
#include "devserver/core/Text.h"
#include "devserver/game/Cards.h"
#include "devserver/game/Hooks.h"
#include "devserver/game/Player.h"
#include "devserver/game/Rewards.h"
