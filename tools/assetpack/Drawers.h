#pragma once
// The family drawers: each draws one family of pictures, filling the whole picture it is
// given (transparent where the shape is not).
#include <string>
#include <vector>

#include "Painter.h"
#include "Subject.h"

namespace assets {

using Drawer = void (*)(Painter&, const Subject&);

// The drawer of a family; null for a family nobody draws.
Drawer drawerFor(const std::string& family);
std::vector<std::string> familyNames();

// Scenery and frames.
void drawBackground(Painter&, const Subject&);
void drawPanel(Painter&, const Subject&);
void drawPage(Painter&, const Subject&);
void drawTitle(Painter&, const Subject&);
void drawSlot(Painter&, const Subject&);
void drawBar(Painter&, const Subject&);
void drawPiece(Painter&, const Subject&);
// Controls.
void drawButton(Painter&, const Subject&);
void drawTab(Painter&, const Subject&);
void drawIcon(Painter&, const Subject&);
void drawGlyph(Painter&, const Subject&);
void drawDigits(Painter&, const Subject&);
// Craft.
void drawHero(Painter&, const Subject&);
void drawPortrait(Painter&, const Subject&);
void drawEnemy(Painter&, const Subject&);
void drawBadge(Painter&, const Subject&);
void drawBoss(Painter&, const Subject&);
// Pick-ups, pets and the draw's egg.
void drawCoin(Painter&, const Subject&);
void drawGem(Painter&, const Subject&);
void drawPowerUp(Painter&, const Subject&);
void drawPet(Painter&, const Subject&);
void drawEgg(Painter&, const Subject&);
// Shots and effects.
void drawBullet(Painter&, const Subject&);
void drawEffect(Painter&, const Subject&);

}  // namespace assets
