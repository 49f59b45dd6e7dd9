#pragma once

// Build settings (CMake cache variables GAME_CRYPTO_KEY, GAME_SAVE_CRYPTO_KEY, GAME_SIDECAR_SALT).
// Files written under one value are readable or valid only under the same value. Never log them.

// Key string of the enciphered configuration tables: 23 characters and a zero byte; the cipher
// takes the first 16 bytes as the AES-128 key.
extern const char CryptoKey[24];
// Key string of the player file's enciphered copy; same form, same first 16 characters.
extern const char SaveCryptoKey[24];
// The 3-character salt mixed into every chunk of a file's MD5 sidecar.
extern const char SidecarSalt[4];
