#pragma once
// The pick-up side of a collectible (rings, gold nuggets): the Collectible that the runner's
// touch takes, hiding `mesh`, with a burst of golden glints scaled to the object's size.
namespace tr {

class GameObject;

void MakePickup(GameObject& pickup_object, GameObject& mesh);

}  // namespace tr
