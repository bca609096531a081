#pragma once
// Everything the game keeps between sessions lives in the preference store, written through at the
// moment a value changes: typed access (Storage), one value per key with change events
// (PersistenceData<T>), and the settings, tutorial flags, int lists and JSON records (PlayerDataStorage).
#include "framework/persistence_data.h"
#include "framework/player_data_storage.h"
#include "framework/storage.h"
