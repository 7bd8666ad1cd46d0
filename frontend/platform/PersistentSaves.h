#pragma once
// Keeps the saved game where it survives the program. On the desktop the store's commits are on
// disk already. A browser page's files live in memory: they are copied into the page's IndexedDB
// at most once a second after a commit that wrote something, and at once when the page is hidden
// (a closed tab or a phone's home button gives no later chance), so a reload loses at most a
// second. Each copy is one IndexedDB transaction taken between two frames, so it holds whole
// commits and never half of one.
namespace frontend {

// Called once a frame with the store's count of written commits.
void PersistSaves(int writtenCommits);

}  // namespace frontend
