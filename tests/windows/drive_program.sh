# Sourced by the checks that drive the installed Windows program under Wine
# with the keyboard alone, as a user would (needs xdotool and xclip).

# The window of that exact title once it is shown; empty after two minutes.
# xdotool's search fails when a window it walks goes away meanwhile (Wine
# makes and drops helper windows as it starts): it is asked again.
shown_window() {
  timeout 120 bash -c "until xdotool search --sync --onlyvisible --name '^$1\$' 2>/dev/null; do :; done" \
    | head -n 1 || true
}

# The five result lines Ctrl+C copies after the worked example.
worked_example_copied=$'外貨に転換 開始時\t8,333\tドル\n外貨に転換 終了時\t8,750\tドル\n円に転換\t962,500\t円\n運用差益\t-37,500\t円\n実質利回り\t-3.75\t％'

# The results Ctrl+C left on the clipboard. Wine hands the Windows clipboard
# to X once the program has set it; each read asks the clipboard's owner and
# waits for its answer.
copied_results() { xclip -o -selection clipboard 2>/dev/null | tr -d '\r' | tail -n 5; }

# Types the worked example into the main window, runs it and copies the
# results; true once the clipboard holds them, which says the run has gone
# through and the results are drawn. False after twenty seconds.
run_worked_example() {
  xdotool windowactivate --sync "$1"
  # The focus starts on 消去; Tab goes through the six fields, 終了 and 実行.
  xdotool key --delay 50 Tab
  for value in 1000000 1 "" 5 120 110; do
    [ -n "$value" ] && xdotool type --delay 50 "$value"
    xdotool key --delay 50 Tab
  done
  xdotool key --delay 50 Tab space ctrl+c
  export -f copied_results
  EXPECTED=$worked_example_copied timeout 20 bash -c 'until [ "$(copied_results)" = "$EXPECTED" ]; do :; done'
}
