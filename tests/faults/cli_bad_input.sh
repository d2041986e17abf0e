#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real tomvela-cli against bad input and failing files: each row gives the
# arguments, the exit status and the exact text on standard error. Every row
# runs in a fresh folder that already holds cv.txt and inv.txt; a refused or
# failed run must leave both byte for byte as they were and add nothing (no
# file, no temporary ".tomvela-*").
# Usage: cli_bad_input.sh TOMVELA_CLI
set -uo pipefail

cli=$(realpath "$1")
work=$(mktemp -d /tmp/tomvela-faults.XXXXXX)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# No language in the locale: the tool speaks Japanese, its default; the usage
# rows ask for English with --lang.
export LANG=C
unset LC_ALL LC_MESSAGES LANGUAGE
# Every row's files live here; it is made afresh before each row.
d=$work/d
printf 'old C-V log\r\n' >"$work/old_cv"
printf 'old 1/C^2-V log\r\n' >"$work/old_inv"

failures=0
rows=0

fresh_folder() {
  rm -rf "$d"
  mkdir "$d"
  cp "$work/old_cv" "$d/cv.txt"
  cp "$work/old_inv" "$d/inv.txt"
}

# The names in $d, one a line, hidden ones too, sorted.
listing() { (cd "$d" && find . -mindepth 1 | LC_ALL=C sort); }

fail() {
  echo "FAIL [$label]: $*" >&2
  failures=$((failures + 1))
}

# check_untouched: the old files are as they were and nothing was added.
check_untouched() {
  [[ $(listing) == $'./cv.txt\n./inv.txt' ]] || fail "folder changed: $(listing | tr '\n' ' ')"
  cmp -s "$d/cv.txt" "$work/old_cv" || fail "cv.txt changed"
  cmp -s "$d/inv.txt" "$work/old_inv" || fail "inv.txt changed"
}

# expect STATUS STDERR -- ARGUMENTS...: runs the tool in a fresh folder and
# checks its status and standard error. A run that fails must leave the
# folder untouched; one that succeeds must leave no temporary file. Set
# before_run to a command that prepares the folder further (the caller then
# checks the folder), and wrap to a command that runs the tool.
expect() {
  local status=$1 err=$2
  shift 3
  rows=$((rows + 1))
  label="row $rows: ${*: -4}"
  fresh_folder
  ${before_run:-true}
  ${wrap:-} "$cli" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  [[ $got == "$status" ]] || fail "exit status $got, expected $status"
  local text
  text=$(cat "$work/err"; echo x)
  text=${text%x}
  [[ $text == "$err" ]] || fail "standard error:"$'\n'"$text"$'\n'"expected:"$'\n'"$err"
  if [[ -z ${before_run:-} ]]; then
    if [[ $status != 0 ]]; then
      check_untouched
    else
      [[ $(listing) == $'./cv.txt\n./inv.txt' ]] || fail "folder: $(listing | tr '\n' ' ')"
    fi
  fi
  before_run= wrap=
}

# P: the sample junction of the check command. H: the same with a diffusion
# potential far above every sweep below, so that only the sweep texts decide.
P=(--nd 1E15 --eps 10 --vd 0.6 --area 1E-6)
H=(--nd 1E15 --eps 10 --vd 2E7 --area 1E-6)
cv=$d/cv.txt inv=$d/inv.txt
n=$'\n'
not_number() { printf "'%s' は浮動小数点数ではありません.\n" "$1"; }

# --- The Start checks, in their order; each refusal writes nothing.
expect 1 "ドナー密度が正しくありません$n" -- --nd "" --eps 10 --vd 0.6 --area 1 --cv "$cv"
expect 1 "ドナー密度が正しくありません$n" -- --nd 0 --eps 10 --vd 0.6 --area 1 --cv "$cv"
expect 1 "ドナー密度が正しくありません$n" -- --nd -1 --eps 10 --vd 0.6 --area 1 --cv "$cv"
expect 1 "ドナー密度が正しくありません$n" -- --nd . --eps 10 --vd 0.6 --area 1 --cv "$cv"
expect 1 "半導体の比誘電率が正しくありません$n" -- --nd " 5 " --eps -0 --vd 0.6 --area 1 --cv "$cv"
expect 1 "拡散電位が正しくありません$n" -- --nd 1 --eps 1 --vd "" --area 1 --cv "$cv"
# A negative Vd passes its own check and fails against the sweep end; the
# area and the selection are not looked at then.
expect 1 "拡散電位が測定終了電圧よりも低いため計算できません。$n" -- --nd 1 --eps 1 --vd -5 --area 0
expect 1 "電極面積が正しくありません$n" -- --nd 1 --eps 1 --vd 0.59 --end 0.59 --area 0 --cv "$cv"
expect 1 "描画したい特性を選んで下さい$n" -- "${P[@]}"
expect 1 "描画したい特性を選んで下さい$n" -- --open "$cv"

# --- Texts that are not numbers: the error box's text, with its full stop.
expect 1 "$(not_number abc)$n" -- --nd abc --eps 10 --vd 0.6 --area 1 --cv "$cv"
expect 1 "$(not_number '1,5')$n" -- "${P[@]:0:6}" --area 1,5 --inv "$inv"
expect 1 "$(not_number '')$n" -- "${P[@]}" --end "" --cv "$cv"
expect 1 "$(not_number x)$n" -- "${H[@]}" --start x --end 1 --cv "$cv"

# --- The sweep checks. A refused sweep's empty text is then met by the run,
# which converts the texts before it stops.
expect 1 "測定開始電圧が正しくありません$n$(not_number '')$n" -- "${P[@]}" --start "" --cv "$cv"
expect 1 "測定終了電圧が正しくありません$n" -- "${H[@]}" --start 1 --end 1 --cv "$cv"
# Opening skips the Start checks, so an empty end reaches the sweep check:
# its message, and no conversion error for the bad start text until the run
# converts it.
printf '0\r\n1E15\r\n10\r\n2E7\r\n1E-6\r\n' >"$work/vd2e7.txt"
expect 1 "測定終了電圧が正しくありません$n$(not_number abc)$n" -- --open "$work/vd2e7.txt" \
  --start abc --end "" --cv "$cv"
expect 1 "増分値が正しくありません$n" -- "${P[@]}" --step -0 --cv "$cv"
expect 1 "増分値が正しくありません$n$(not_number '')$n" -- "${P[@]}" --step "" --inv "$inv"
expect 1 "変化電圧の設定が正しくありません$n" -- "${P[@]}" --start 0.49 --step 0.1 --cv "$cv"
expect 1 "変化電圧の設定が正しくありません$n" -- "${H[@]}" --start 0 --end 1 --step 2 --cv "$cv"
# 0, 1, ..., 10,000,000: one point more than a run may have.
expect 1 "測定点の数が多すぎます$n" -- "${H[@]}" --start 0 --end 10000000.5 --step 1 \
  --cv "$cv" --inv "$inv"
# A hundred million points.
expect 1 "測定点の数が多すぎます$n" -- "${H[@]}" --start 0 --end 1 --step 1E-8 --cv "$cv"

# --- Opening: a missing file, a folder, a FIFO without a writer (refused at
# once, not waited on).
expect 1 "ファイルを開けませんでした。$n" -- --open "$d/missing.txt" --cv "$cv"
expect 1 "ファイルを開けませんでした。$n" -- --open "$d" --inv "$inv"
mkfifo "$work/fifo"
expect 1 "ファイルを開けませんでした。$n" -- --open "$work/fifo" --cv "$cv"

# --- Files that cannot be made: a missing folder, a target that is a folder.
expect 1 "ファイル $d/no/cv.txt を作成できません.$n" -- "${P[@]}" --cv "$d/no/cv.txt"
make_folder_target() { rm "$d/cv.txt" && mkdir "$d/cv.txt"; }
before_run=make_folder_target
expect 1 "ファイル $d/cv.txt を作成できません.$n" -- "${P[@]}" --cv "$d/cv.txt"
[[ -d $d/cv.txt && $(listing) == $'./cv.txt\n./inv.txt' ]] || fail "folder: $(listing | tr '\n' ' ')"
cmp -s "$d/inv.txt" "$work/old_inv" || fail "inv.txt changed"
expect 1 "ファイル $d/no/c.bmp を作成できません.$n" -- "${P[@]}" --cv-picture "$d/no/c.bmp"

# --- A full disk. The size limit makes write() fail with EFBIG once the
# temporary file reaches 64 KiB; SIGXFSZ is ignored so the process lives to
# report it. Both files are written side by side and both fail.
full_disk() { (trap '' XFSZ; ulimit -f 64; exec "$@"); }
wrap=full_disk
expect 1 "ストリームへの書き込みエラー.$n" -- "${P[@]}" --step 0.0001 --cv "$cv" --inv "$inv"
wrap=full_disk
expect 1 "ストリームへの書き込みエラー.$n" -- "${P[@]}" --step 0.0001 --inv "$inv"

# --- Runs cut short: the points before are kept and written, status 0.
printf '0\r\n1E15\r\n10\r\n0.6\r\n1\r\n' >"$work/vd06.txt"
expect 0 "容量を計算できない測定点があるため、そこで計算を打ち切りました$n" -- \
  --open "$work/vd06.txt" --end 2 --cv "$cv" --inv "$inv"
for f in "$cv" "$inv"; do
  grep -q $'^0.499999999999981 \{16\}[0-9]' "$f" || fail "$f lacks the points before the cut"
done
expect 0 "増分値が小さすぎて測定電圧が増えないため、そこで計算を打ち切りました$n" -- \
  --nd 1E15 --eps 10 --vd 3E20 --area 1 --start 1E20 --end 2E20 --step 1 --cv "$cv"
[[ $(wc -l <"$cv") == 12 ]] || fail "the stalled sweep should log its one point"

# --- Finite capacitances too large for the chart's unit are still logged.
expect 0 "" -- --nd 1E30 --eps 10 --vd 0.6 --area 1E308 --cv "$cv"
[[ $(wc -l <"$cv") == 117 ]] || fail "all 106 points of the huge capacitance should be logged"

# --- Pictures to standard output, as logs go there with "-".
expect 0 "" -- "${P[@]}" --cv-picture -
[[ $(head -c 2 "$work/out") == BM ]] || fail "standard output holds no bitmap"

# --- Out of memory: the logs of ten million points do not fit in 300 MB of
# address space. (An AddressSanitizer build cannot run under such a limit;
# clang links its runtime in, g++ as a library, and both name __asan_init.)
tight_memory() { (ulimit -v 300000; exec "$@"); }
if ! grep -qa __asan_init "$cli"; then
  wrap=tight_memory
  expect 1 "メモリが足りないため処理できませんでした。それまでの結果はそのままです$n" -- \
    "${P[@]}" --start -10 --end -0.0000005 --step 0.000001 --cv "$cv" --inv "$inv"
fi

# The usage lines: the first lines of --help, up to the blank line.
usage_lines() { "$cli" "$@" --help | awk '/^$/ { exit } { print }'; }

# --- --analyze: files that cannot be analysed, values that are not usable,
# outputs that cannot be made. Nothing is written then.
m=$work/measured
mkdir "$m"
printf 'V,C\n-2,1e-10\n-1,1.2e-10\n0,1.5e-10\n0.2,1.7e-10\n' >"$m/ok.csv"
: >"$m/empty.txt"
printf 'V,C\nx,y\n' >"$m/no_numbers.csv"
printf 'V,G\n-1,1e-5\n0,2e-5\n' >"$m/no_c.csv"
printf 'V,C\n-1,-1e-10\n0,0\n' >"$m/not_positive.csv"
printf 'V,C\n1,1e-10\n1,1.2e-10\n1,1.5e-10\n' >"$m/one_voltage.csv"
A=(--eps 10 --area 1 --profile "$d/n.csv" --summary "$d/s.csv")
expect 1 "ファイル $d/missing.csv が見つかりません.$n" -- --analyze "$d/missing.csv" "${A[@]}"
expect 1 "ファイル $m/empty.txt は空です.$n" -- --analyze "$m/empty.txt" "${A[@]}"
expect 1 "ファイル $m/no_numbers.csv に数値の行がありません.$n" -- \
  --analyze "$m/no_numbers.csv" "${A[@]}"
expect 1 "ファイル $m/no_c.csv に容量の列が見つかりません (見つかった列: V, G)$n" -- \
  --analyze "$m/no_c.csv" "${A[@]}"
expect 1 "ファイル $m/ok.csv に列 'Cs' がありません (見つかった列: V, C)$n" -- \
  --analyze "$m/ok.csv" --capacitance-column Cs "${A[@]}"
expect 1 "ファイル $m/not_positive.csv に使える測定点がありません (容量が 0 以下か数値でない行: 2 行)$n" \
  -- --analyze "$m/not_positive.csv" "${A[@]}"
expect 1 "ファイル $m/one_voltage.csv (掃引 1): 範囲内の電圧がすべて等しいため直線を当てはめられません.$n" \
  -- --analyze "$m/one_voltage.csv" "${A[@]}"
expect 1 "ファイル $m/ok.csv (掃引 1): 範囲内の測定点が 3 点未満のため直線を当てはめられません.$n" \
  -- --analyze "$m/ok.csv" --from 0 --to 0.2 "${A[@]}"
expect 1 "ファイル $m/ok.csv (掃引 1): 指定した電圧範囲に測定点がありません.$n" -- \
  --analyze "$m/ok.csv" --from 5 "${A[@]}"
expect 1 "ファイル $m/ok.csv (掃引 1): 電極面積が範囲外です (測定した容量と合わせると 1/C^2 が有限の正の数になりません)$n" \
  -- --analyze "$m/ok.csv" "${A[@]}" --area 1e308
# A terabyte that is a table's head and then nothing (a sparse file): the file
# is named for what it is, at once, not for the memory its size would take.
printf 'V,C\n-1,1e-10\n' >"$m/huge.csv"
truncate -s 1T "$m/huge.csv"
expect 1 "ファイル $m/huge.csv は NUL 文字を含むため読み込めません (BOM のない UTF-16 か、テキストではないファイルです)$n" \
  -- --analyze "$m/huge.csv" "${A[@]}"
rm -f "$m/huge.csv"
expect 1 "$(not_number abc)$n" -- --analyze "$m/ok.csv" "${A[@]}" --area abc
expect 1 "$(not_number 2.8e19cm)$n" -- --analyze "$m/ok.csv" "${A[@]}" --nc 2.8e19cm
expect 1 "ファイル $m/ok.csv: 比誘電率が正しくありません.$n" -- --analyze "$m/ok.csv" "${A[@]}" --eps -1
expect 1 "ファイル $m/ok.csv: 比誘電率がわかりません (--eps で数値か材料名を指定して下さい)$n" -- \
  --analyze "$m/ok.csv" --area 1
expect 1 "ファイル $d/no/n.csv を作成できません.$n" -- --analyze "$m/ok.csv" --eps Si --area 1 \
  --profile "$d/no/n.csv"
expect 2 "tomvela-cli: --analyze には 1 つ以上のファイルを指定して下さい$n$(usage_lines)$n" -- \
  --analyze --eps Si
expect 2 "tomvela-cli: --analyze needs at least one file$n$(usage_lines --lang en)$n" -- \
  --analyze --eps Si --lang en
# The profile's window is a count of points, odd and at least 3.
for window in 4 1 x 5.0 -3; do
  expect 2 "tomvela-cli: --profile-window には 3 以上の奇数を指定して下さい: $window$n$(usage_lines)$n" \
    -- --analyze "$m/ok.csv" "${A[@]}" --profile-window "$window"
done
expect 2 "tomvela-cli: --profile-window needs an odd number of points, 3 or more: 4$n$(usage_lines --lang en)$n" \
  -- --analyze "$m/ok.csv" "${A[@]}" --profile-window=4 --lang en

# --- --help and --version whose output cannot be written.
to_full_disk() { "$@" >/dev/full; }
to_closed_output() { "$@" >&-; }
wrap=to_full_disk
expect 1 "tomvela-cli: ストリームへの書き込みエラー.$n" -- --help
wrap=to_closed_output
expect 1 "tomvela-cli: ストリームへの書き込みエラー.$n" -- --version

# --- Usage errors: status 2 and the usage lines (the first lines of --help),
# nothing written.
usage=$(usage_lines --lang en)
expect 2 "tomvela-cli: option --cv needs a value$n$usage$n" -- --lang en "${P[@]}" --cv
expect 2 "tomvela-cli: --cv and --inv name the same file: $cv$n$usage$n" -- \
  --lang en "${P[@]}" --cv "$cv" --inv "$cv"
expect 2 "tomvela-cli: --inv and --inv-picture name the same file: $inv$n$usage$n" -- \
  --lang en "${P[@]}" --inv "$inv" --inv-picture "$d/../d/inv.txt"
expect 2 "tomvela-cli: --cv and --cv-picture name the same file: -$n$usage$n" -- \
  --lang en "${P[@]}" --cv - --cv-picture -
# The same in Japanese, without --lang.
usage_ja=$(usage_lines)
expect 2 "tomvela-cli: --cv には値が必要です$n$usage_ja$n" -- "${P[@]}" --cv
# Files not made yet, named relative to the working folder.
in_folder() { (cd "$d" && exec "$@"); }
wrap=in_folder
expect 2 "tomvela-cli: --cv and --inv name the same file: new.txt$n$usage$n" -- \
  --lang en "${P[@]}" --cv new.txt --inv ./new.txt
# --analyze: an output naming a measured file, or the other output, however
# spelt, before anything is read.
wrap=in_folder
expect 2 "tomvela-cli: --profile names a measured file, which it would overwrite: ./cv.txt$n$usage$n" \
  -- --lang en --analyze cv.txt --eps 10 --area 1 --profile ./cv.txt
expect 2 "tomvela-cli: --summary names a measured file, which it would overwrite: $d/../d/cv.txt$n$usage$n" \
  -- --lang en --analyze "$d/cv.txt" --eps 10 --area 1 --summary "$d/../d/cv.txt"
wrap=in_folder
expect 2 "tomvela-cli: --profile and --summary name the same file: p.csv$n$usage$n" -- \
  --lang en --analyze cv.txt --eps 10 --area 1 --profile p.csv --summary ./p.csv

# --- --analyze --json is UTF-8 that a strict reader takes, whatever the
# names' bytes (Latin-1, Shift-JIS, a control character).
if command -v python3 >/dev/null; then
  rows=$((rows + 1))
  label="row $rows: strict JSON"
  names=("$m/caf"$'\xe9'".csv" "$m/"$'\x91\xaa\x92\xe8'".csv" "$m/tab"$'\t'"quote\".csv")
  for name in "${names[@]}"; do cp "$m/ok.csv" "$name"; done
  "$cli" --analyze "${names[@]}" --eps 10 --area 1 --json >"$work/out" 2>"$work/err" ||
    fail "exit status $?: $(cat "$work/err")"
  python3 -c 'import json, sys
report = json.loads(sys.stdin.buffer.read().decode("utf-8", errors="strict"))
names = [f["file"].rsplit("/", 1)[1] for f in report["files"]]
assert names == ["caf\ufffd.csv", "\u6e2c\u5b9a.csv", "tab\tquote\".csv"], names' <"$work/out" ||
    fail "not strict JSON: $(cat "$work/out")"
fi

echo "$rows rows, $failures failures"
((failures == 0))
