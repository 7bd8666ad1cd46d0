#pragma once
// Keeps the saved game where it survives the program. On the desktop the store's commits are on
// disk already. A browser page's files live in memory: they are copied into the page's IndexedDB
// at most once a second after a commit that wrote something, and at once when the page is hidden
// (a closed tab or a phone's home button gives no later chance), so a reload loses at most a
// second. Each copy is one IndexedDB transaction taken between two frames, so it holds whole
// commits and never half of one.
#include <functional>

namespace frontend {

// Called once a frame with the store's count of written commits.
void PersistSaves(int writtenCommits);
// Of those, the commits that survive the program (in a browser: that its storage holds).
int KeptSaveCommits();
// And those the latest copy started holds (once it lands, KeptSaveCommits).
int CopyingSaveCommits();
// Run when the page is hidden, before the copy: the game pauses and saves as on a lost focus
// (no frame may follow to deliver that event).
void OnPageHidden(std::function<void()> pause);

}  // namespace frontend
