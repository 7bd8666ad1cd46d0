#!/usr/bin/env bash
# The subsystem folders of game/ must not include each other in a circle. Each circle that
# remains is listed below by the include that closes it (from the lower folder to the higher,
# in the order core, settings, purchasing, premises, stock, player, customers, checkout,
# progression, saving), with the reason it stays. Any other circle fails, and so does a listed
# include that no longer exists: take it off the list.
#
#   core>player         the gameplay manager builds the player from its template and hands it
#                       its spawn point and controls; the player asking for them instead would
#                       change the order the player is set up in on every scene load
#   core>settings       the gameplay canvas clicks through SFX, the one sound player that every
#                       subsystem plays through; it belongs in core, a move left for a quiet day
#   premises>stock      the door and the open/closed sign are Items, and Item (the base of all
#                       the player aims at) lives in stock, as do the boxes whose lids premises
#                       animates
#   premises>player     the mop leaves the player's hand to sweep a patch, and the trash can
#                       takes a box out of the hands that hold it: the hands' own interaction,
#                       as with the stock below
#   stock>player        boxes, racks and piles hand items to the player's hands and take them
#                       back (PickableItem, the stack): one interaction split over two folders
#   player>checkout     the interaction rules treat the till as a case of their own (no
#                       instruction with a full stack or while a cashier works it); an Item
#                       property would have to keep the exact-type rule of the others
#   checkout>customers  the till drives its queue's state machines and the customers walk to
#                       the till and read it: the queue is one protocol across both folders
#   progression>checkout the top bar shows cash through the till's money format; Money belongs
#                       in core, a move that waits for the open work on prices and the laptop
#   purchasing>checkout the price panel shows prices in the same money format (as above)
#   purchasing>stock    the price panel, kept in purchasing, prices the stock's products and
#                       refuses through the stock's message strip, while the stock receives
#                       deliveries and licences from purchasing
set -u
root=$1
known="core>player core>settings premises>stock premises>player stock>player player>checkout checkout>customers"
known+=" progression>checkout purchasing>checkout purchasing>stock"

edges=$(cd "$root/game" && grep -roE '#include "game/[a-z]+/' --include='*.h' --include='*.cpp' . |
  sed -E 's|^\./([a-z]+)/.*#include "game/([a-z]+)/$|\1 \2|' | awk '$1 != $2' | sort -u)

fail=0
for edge in $known; do
  if ! grep -qx "${edge%>*} ${edge#*>}" <<<"$edges"; then
    echo "check_cycles: game/${edge%>*} no longer includes game/${edge#*>}: take $edge off the list in $0"
    fail=1
  fi
done

remaining=$(while read -r from to; do
  case " $known " in *" $from>$to "*) ;; *) echo "$from $to" ;; esac
done <<<"$edges")
if ! loop=$(tsort <<<"$remaining" 2>&1 >/dev/null) || [ -n "$loop" ]; then
  echo "check_cycles: the subsystem folders of game/ include each other in a circle:"
  echo "$loop" | grep -v "input contains a loop" | sed "s/^tsort: /    /"
  echo "Break it with an interface or an event (game/core/events/), or list the include that closes it,"
  echo "with the reason, at the top of $0. The includes between the folders in the circle:"
  members=$(echo "$loop" | grep -v "input contains a loop" | sed 's/^tsort: //' | sort -u | tr '\n' '|')
  members=${members%|}
  while read -r from to; do
    if grep -qxE "$members" <<<"$from" && grep -qxE "$members" <<<"$to"; then
      grep -rnE "#include \"game/$to/" "$root/game/$from" --include='*.h' --include='*.cpp' | sed "s|^$root/||"
    fi
  done <<<"$remaining"
  fail=1
fi
exit $fail
