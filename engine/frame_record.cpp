/*
 * Keeps one record for the whole program, built on first use.
 */
#include "engine/frame_record.h"

namespace engine {

FrameRecord& ThisFrameRecord() {
  static FrameRecord record;
  return record;
}

}  // namespace engine
