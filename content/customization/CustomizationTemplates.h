#pragma once
// The bag customization screen.
namespace content {

inline constexpr const char* kCustomizationPath = "Gameplay/Customization/Customization";

void RegisterCustomization();

}  // namespace content
