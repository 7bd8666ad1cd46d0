#!/usr/bin/env bash
# Dependencies point down only: engine < game < content < frontend/app.
set -u
root=$1
fail=0
check() { # folder, forbidden include pattern, reason
  local hits
  hits=$(grep -rnE "#include *[<\"]($2)" "$root/$1" --include='*.h' --include='*.cpp' 2>/dev/null)
  if [ -n "$hits" ]; then echo "$1 must not include $3:"; echo "$hits"; fail=1; fi
}
check engine 'game/|content/|frontend/|app/' 'higher layers'
check game 'content/|frontend/|app/|SDL|epoxy|GL/|GLES|bullet/|btBullet|Bullet|Recast|Detour|DetourCrowd|sqlite3' 'higher layers or platform libraries'
check content 'frontend/|app/|SDL|epoxy|GL/|GLES|btBullet|Recast|Detour|sqlite3' 'higher layers or platform libraries'
check frontend 'game/|content/|app/' 'game code'
exit $fail
