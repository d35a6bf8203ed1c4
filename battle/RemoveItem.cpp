/*
 * Shows a given sprite on the object's preset or own renderer.
 */
#include "battle/RemoveItem.h"

void RemoveItem::Awake() {
  if (!sprItems) sprItems = GetComponent<SpriteRenderer>();
}

void RemoveItem::SetItem(const Sprite* sprite) {
  if (sprItems) sprItems->sprite = sprite;
}
