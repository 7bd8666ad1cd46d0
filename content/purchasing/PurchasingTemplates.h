#pragma once
// The buying side of the shop: the shop screen with its cart lines, the delivery manager and its
// cards, and the fixtures in the shop that open the screen.
namespace engine {
class GameObject;
}

namespace content {

inline constexpr const char* kShopCanvasPath = "Gameplay/UI/ShopCanvas";
inline constexpr const char* kCartItemPath = "Gameplay/UI/Shop/Store/CartItem";
inline constexpr const char* kDeliveryManagerPath = "Gameplay/UI/Delivery/DeliveryManager";
inline constexpr const char* kDeliveryCardPath = "Gameplay/UI/Delivery/DeliveryCanvas";
// The ceiling lamps of the environment are named with this and their number.
inline constexpr const char* kCeilingLampPrefix = "CeilingLamp_";

void RegisterPurchasing();
void RegisterShopCanvas();
// The laptop, the growth sign and the expansion of the floor, on the shop's own objects.
void BuildShopFixtures(engine::GameObject& environment);

}  // namespace content
