#pragma once
// Four program-wide flags that tie the forge stations to the player's states,
// the player's animations and the forge's scrolling backdrop. All false at
// program start, never saved, kept across level changes; only the resets
// named below clear them.
//
// ForgePurchaseLock: set while a purchase is shown; the player may not move,
//   attack or shoot and no further purchase or selection happens. Cleared by
//   the end of the purchase and by any forge station's level start.
// ForgeScrollStarted: the forge set piece runs (set when the player first
//   stands in the forge zone).
// ForgeScrollEnding: the set piece is finishing (set by the backdrop).
// ForgeNothingAffordable: the player's currency is below all three prices.
// The last three are cleared by the scrolling backdrops' level start and shutdown.
// All four are also cleared at every level start (ResetForgeFlags, through the
// game's level-start hook), so a level left in the middle of a purchase, for a
// menu or the tutorial, never leaves the player locked in the next one.

extern bool ForgePurchaseLock;
extern bool ForgeScrollStarted;
extern bool ForgeScrollEnding;
extern bool ForgeNothingAffordable;

// Clears all four; run at every level start before the behaviours' own.
void ResetForgeFlags();
