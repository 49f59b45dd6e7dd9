#pragma once

// The screens by number. 4 has no scene; nothing enters 2 or 12.
enum SceneID {
    kSceneNone = 0,
    kSceneLoading = 1,
    kSceneStart = 2,
    kSceneBattle = 3,
    kSceneHall = 5,
    kScenePet = 6,
    kSceneShop = 7,
    kSceneUserinfo = 8,
    kSceneChar = 9,
    kSceneCheck = 10,
    kSceneHonnor = 11,
    kSceneLogin = 12,
    kSceneReadybattle = 13,
};
