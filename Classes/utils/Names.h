#pragma once

#include <string>

namespace lutils {

/// By LShopConfigSpec::Shelf; the main shop's name for a shelf without one of its own.
std::string get_game_store_name(unsigned shelf);
/// Of the cross-server tournament, counted from 1; empty for an unknown round.
std::string get_pvp_round_name(unsigned round);

}  // namespace lutils
