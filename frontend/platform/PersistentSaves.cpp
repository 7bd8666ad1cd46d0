#include "frontend/platform/PersistentSaves.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace frontend {

namespace {

struct Copies {
  int copiedCommits = 0;   // written commits held by the last copy that succeeded
  int copyingCommits = 0;  // and by the latest one started
  int inFlight = 0;
  double lastStartMs = -1e9;
  bool failing = false;
} copies;

std::function<void()> pageHidden;

void StartCopy(int writtenCommits) {
  ++copies.inFlight;
  copies.copyingCommits = writtenCommits;
  copies.lastStartMs = emscripten_get_now();
  EM_ASM({
    FS.syncfs(false, function(error) { _shop_saves_copied(error ? 0 : 1); });
  });
}

}  // namespace

void PersistSaves(int writtenCommits) {
  if (copies.inFlight > 0 || writtenCommits == copies.copiedCommits) return;
  if (emscripten_get_now() - copies.lastStartMs < 1000) return;
  StartCopy(writtenCommits);
}

int KeptSaveCommits() { return copies.copiedCommits; }

int CopyingSaveCommits() { return copies.copyingCommits; }

void OnPageHidden(std::function<void()> pause) { pageHidden = std::move(pause); }

}  // namespace frontend

extern "C" {

EMSCRIPTEN_KEEPALIVE void shop_saves_copied(int ok) {
  using frontend::copies;
  --copies.inFlight;
  if (ok) {
    copies.copiedCommits = copies.copyingCommits;
    if (copies.failing) engine::Log::Info("the saved game is kept in the browser's storage again");
    copies.failing = false;
  } else if (!copies.failing) {
    // Logged once while it keeps failing; the next change tries again.
    engine::Log::Error("the saved game could not be kept in the browser's storage; retrying with the next change");
    copies.failing = true;
  }
}

// The page calls this when it is hidden: the store's log goes into its file and the files into
// IndexedDB at once, beside any copy under way, before the browser may freeze or close the page.
EMSCRIPTEN_KEEPALIVE void shop_page_hidden() {
  if (frontend::pageHidden) frontend::pageHidden();
  engine::Prefs().Flush();
  frontend::StartCopy(engine::Prefs().saveStatus().writtenCommits);
}

}  // extern "C"

#else

#include "engine/prefs/PrefsStore.h"

namespace frontend {

void PersistSaves(int) {}

void OnPageHidden(std::function<void()>) {}

int KeptSaveCommits() { return engine::Prefs().saveStatus().writtenCommits; }  // on disk at each commit

int CopyingSaveCommits() { return KeptSaveCommits(); }

}  // namespace frontend

#endif
