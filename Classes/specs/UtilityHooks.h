#pragma once

#include <string>

/// The two functions of the utility library that table rows call. Classes/utils defines them.
namespace lutils {

float get_animation_duration(const std::string& name);
std::string get_profession_name(unsigned profession);

}  // namespace lutils
