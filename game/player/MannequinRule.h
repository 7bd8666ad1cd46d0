#pragma once
// Whether a garment may go on a mannequin spot. Tops and bottoms go on their own spots only; a
// dress goes on the upper spot while no lower garment is worn, and a lower garment goes on only
// while no dress is worn.
#include <string>

namespace game {

class ClotheData;
class HangerContainer;
class Storage;

struct MannequinVerdict {
  bool refused = false;
  std::string message;  // empty: refused without a word
};

// `spot` is one of the mannequin's racks: its racks 0 and 1 are the upper and lower spot.
MannequinVerdict MannequinSpotIsNotAvailable(const Storage& mannequin, const ClotheData& clothe,
                                             const HangerContainer& spot);

}  // namespace game
