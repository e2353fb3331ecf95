/*
 * Defines the flags shared by the forge and player code, and clears them together.
 */
#include "Game/Player/ForgeFlags.h"

bool ForgePurchaseLock = false;
bool ForgeScrollStarted = false;
bool ForgeScrollEnding = false;
bool ForgeNothingAffordable = false;

void ResetForgeFlags() { ForgePurchaseLock = ForgeScrollStarted = ForgeScrollEnding = ForgeNothingAffordable = false; }
