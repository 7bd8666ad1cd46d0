#pragma once
// The game's own types that travel through the event hub, declared here so that the hub (and
// anyone raising its events) needs none of their headers.

namespace engine {
class Transform;
struct Template;
}  // namespace engine

namespace game {

// Plain records.
struct CartData;  // one cart line or pending delivery line: product type and count
struct License;   // a product licence: id, required store level, unlocked flag, products

// Components.
class CheckoutItem;
class CustomerAI;
class ClotheData;
class ClothBox;
class Delivery;
class FurnitureBox;
class GameplayManager;
class Item;
class ItemSpawner;
class LaptopItem;
class LoadingManager;
class OpClShopItem;
class PickableItem;
class Pl_InteractionsManager;
class Storage;
class Throwable;
class WorkerAI;

}  // namespace game
