#pragma once
// Synthesized sound kept on disk between runs, so that a start reads the clips instead
// of rendering them again. The file holds a key naming what made the sound (game
// version, program build), each clip's name, rate and length, and its samples with a
// checksum. Nothing in it is trusted: a file of another key, size or layout, or whose
// checksums do not match, is not used, and the sound is made and written again.
#include <string>
#include <vector>

#include "engine/Audio.h"

namespace engine::AudioCache {

// The file in a cache folder (engine::AtlasCache::Folder()).
std::string FileIn(const std::string& folder);

// clips hold the names, rates and lengths the file must have (their samples of the
// right count, any values). Fills every clip's samples from the file when all of it
// matches; false, with why set and the samples left as they were, otherwise.
bool Load(const std::string& path, const std::string& key, std::vector<AudioClip>& clips, std::string* why);
// Writes the clips to path atomically (temp file, rename; not flushed).
bool Save(const std::string& path, const std::string& key, const std::vector<const AudioClip*>& clips,
          std::string* error);

}  // namespace engine::AudioCache
