#pragma once
// Pictures compiled into the program.
#include <span>

namespace brixo::resources {

std::span<const unsigned char> WindowIconPng();  // 48 × 48, 32 bits per pixel
std::span<const unsigned char> LogoJpeg();       // 311 × 161 baseline JFIF

}  // namespace brixo::resources
