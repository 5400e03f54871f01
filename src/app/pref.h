#pragma once

#include <QString>
#include <optional>

// The user's settings: text values by key, kept in "TestPref.db" in the
// per-user preferences folder and cached in memory. Failures of the settings
// database are never shown to the user; a setting that cannot be stored is
// simply not there next time.
namespace Pref {

// Opens the settings file (creating it on a first run) and loads every
// stored row into the cache, which starts out empty each time.
void Init();

// Loads every row of the open settings file into the cache.
void ReadTable();

// The cached value of a key; no value when absent or before any Init.
std::optional<QString> Value(const QString& key);

// Stores a value for a key and, once stored, caches it.
void Value(const QString& key, const QString& value);

// Closes the settings file and drops the cache, as at program start.
void Close();

}  // namespace Pref
