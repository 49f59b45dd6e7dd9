#pragma once
// Hands the scene factory the creator of every screen built here, in place of its stand-in.
// Called once at start-up, beside the battle's registration.
void registerScreens();
