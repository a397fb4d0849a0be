#!/usr/bin/env bash
# scripts/unit-names on small fixture trees, one per row of the table below, and then on this tree.
# Usage: test_unit_names.sh path/to/unit-names
set -uo pipefail
script=${1:?usage: test_unit_names.sh path/to/unit-names}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every fixture tree has this CMakeLists.txt: src/a/alone.cpp and src/b/alone.cpp are compiled
# alone; src/a/flagged.cpp only has another property, src/a/commented.cpp is in a comment.
cmake_lists='project(Fixture LANGUAGES CXX)
set_source_files_properties(src/a/flagged.cpp PROPERTIES COMPILE_DEFINITIONS "Y=1")
set_source_files_properties(
  src/a/alone.cpp src/b/alone.cpp # src/a/commented.cpp
  # src/a/commented.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)'

# The helper `pad` in the forms a file-local helper takes.
anon='namespace {
int pad(int x) { return x; }
} // namespace'
static_other='static QString pad(const QString &text, int width)
{
    return text.rightJustified(width);
}'
template_in_named='namespace ui {
namespace {
template <class T, size_t N> QJsonArray pad(const std::array<T, N> &values) noexcept
{
    return {};
}
} // namespace
} // namespace ui'
named_in_anon='namespace {
namespace detail {
auto pad(int x) -> std::array<int, 2> { return {x, x}; }
} // namespace detail
} // namespace'
static_declared='static int pad(int);

int pad(int x)
{
    return x;
}'

# `pad` where it is no file-local helper.
members='namespace {
struct Box {
    int pad(int x) const { return x; }
    static int pad() { return 0; }
};
} // namespace'
out_of_line='namespace {
struct Box {
    explicit Box(int x);
    int pad(int x) const;
    static int pad();
    int m_x;
};
Box::Box(int x) : m_x(pad(x)) {}
int Box::pad(int x) const { return x; }
int Box::pad() { return 0; }
} // namespace'
comments='// namespace { int pad(int x) { return x; } }
/* static int pad(int x)
{
    return x;
} */'
strings=$'const char *Code = "namespace { int pad(int x) { return x; } }";\nconst char *Raw = R"(static int pad(int x) { return x; })";\nconst char Open = \'{\';'
locals='namespace {
int twice(int x)
{
    int pad = x;
    auto padded = [pad](int y) { return pad + y; };
    return padded(x);
}
int thrice(int x)
{
    auto pad = [](int y) { return y; };
    return pad(x) * 3;
}
} // namespace'
macro='#define PAD_HELPER \
    int pad(int x) { return x; }'
public_named='namespace ui {
int pad(int x) { return x; }
} // namespace ui'
variables='namespace {
const int Width = pad(Names) + Margins{2, 3}.left;
const QHash<int, std::function<Cell(int)>> Builders{{1, [](int) { return Cell{}; }}};
} // namespace'
variables_too='namespace {
const QHash<int, std::function<Cell(int)>> Makers{{1, [](int) { return Cell{}; }}};
int pad(int x) { return x; }
} // namespace'

# Everything that must not throw the reading out of step, with helpers after each part of it.
noise=$'#include <array>
#define OPEN {
#define LONG_MACRO(x) \\
    int macroFn(int v) { \\
        return v + x; }
// } namespace {
/* { */
extern "C" {
static int cHook(int v) { return v; }
int cEntry(int v);
}
namespace {
struct Row { int a; int b; };
struct Point { int x; int y; } origin = {0, 0};
enum class Mode : int { Off, On };
const std::array<Row, 3> Rows = {{{1, 2}, {3, 4}, {5, 6}}};
QList<int> xs{1, 2};
auto addOne = [](int v) { return v + 1; };
const char *Text = "} namespace { {";
const char *Raw = R"x(" { )x";
const char Open = \'{\', Quote = \'\\\'\', Close = \'}\';
struct Box : Base<int> { explicit Box(int a); int m_a; QList<int> m_list; };
Box::Box(int a) : Base<int>{a}, m_a(a), m_list{a, 2} { if (a) { m_a = 0; } }
template <class T, size_t N> QJsonArray arrayOf(const std::array<T, N> &v) { return {}; }
auto later(int v) -> std::array<int, 2> { return {v, v}; }
const int Thousand = 1\'000;
int quiet(int v) noexcept { return v; }
int tail(int x) { return x; }
} // namespace
static int last(int x) { return x; }'
noise_helpers='namespace {
int cHook(int v) { return v; }
int arrayOf(int v) { return v; }
int later(int v) { return v; }
int quiet(int v) { return v; }
int tail(int v) { return v; }
int last(int v) { return v; }
} // namespace'
noise_others='namespace {
int macroFn(int v) { return v; }
int cEntry(int v) { return v; }
int addOne(int v) { return v; }
int Text(int v) { return v; }
int m_a(int v) { return v; }
} // namespace'

failures=0
rows=0

# check <expect> <title> {<file> <content>}...
#   Builds a fixture tree of the files and runs the script on it. expect is "pass", or
#   "fail:<name>[,<name>...]": the run exits 1 with, for each name, a line naming it and every
#   file of the row.
check() {
  local expect=$1 title=$2
  shift 2
  local tree="$work/tree$((++rows))"
  mkdir -p "$tree"
  printf '%s\n' "$cmake_lists" >"$tree/CMakeLists.txt"
  local files=()
  while (($# >= 2)); do
    mkdir -p "$(dirname "$tree/$1")"
    printf '%s\n' "$2" >>"$tree/$1"
    files+=("$1")
    shift 2
  done
  local out rc
  out=$("$script" "$tree" 2>&1)
  rc=$?
  local problem=
  if [ "$expect" = pass ]; then
    [ "$rc" -eq 0 ] || problem="exit $rc, expected 0"
  elif [ "$rc" -ne 1 ]; then
    problem="exit $rc, expected 1"
  else
    local name names line f
    IFS=, read -ra names <<<"${expect#fail:}"
    for name in "${names[@]}"; do
      line=$(grep -F "'$name'" <<<"$out" | head -n 1)
      if [ -z "$line" ]; then
        problem+=" no line names '$name';"
        continue
      fi
      for f in "${files[@]}"; do
        grep -qF "$f" <<<"$line" || problem+=" the line naming '$name' does not name $f;"
      done
    done
  fi
  if [ -n "$problem" ]; then
    echo "FAIL: $title: $problem"
    sed 's/^/    /' <<<"$out"
    failures=$((failures + 1))
  else
    echo "ok: $title"
  fi
}

#     expect        title                                         files and their contents
check fail:pad     "unnamed namespace in both files"              src/a/one.cpp "$anon"   src/a/two.cpp "$anon"
check fail:pad     "unnamed namespace and static, other signature" src/a/one.cpp "$anon"  src/a/two.cpp "$static_other"
check fail:pad     "template in ui::(anon), detail in (anon)::"   src/a/one.cpp "$template_in_named" src/a/two.cpp "$named_in_anon"
check fail:pad     "static declaration, plain definition"         src/a/one.cpp "$static_declared" src/a/two.cpp "$anon"
check fail:pad     "another property does not compile it alone"   src/a/flagged.cpp "$anon" src/a/two.cpp "$static_other"
check fail:pad     "a file listed in a comment is in the unit"    src/a/commented.cpp "$anon" src/a/two.cpp "$anon"
check fail:pad     "the test support is one unit"                 tests/support/one.cpp "$anon" tests/support/two.cpp "$static_other"
check fail:cHook,arrayOf,later,quiet,tail,last \
                   "the helpers among the noise"                  src/a/one.cpp "$noise"  src/a/two.cpp "$noise_helpers"
check pass         "one file compiled alone"                      src/a/alone.cpp "$anon" src/a/two.cpp "$anon"
check pass         "the other file compiled alone"                src/b/one.cpp "$static_other" src/b/alone.cpp "$anon"
check pass         "two folders"                                  src/a/one.cpp "$anon"   src/b/one.cpp "$anon"
check pass         "a folder below a folder is not grouped"       src/a/one.cpp "$anon"   src/a/deep/one.cpp "$anon"
check pass         "test support and src"                         src/a/one.cpp "$anon"   tests/support/one.cpp "$anon"
check pass         "class members"                                src/a/one.cpp "$members" src/a/two.cpp "$anon"
check pass         "out-of-line member definitions"               src/a/one.cpp "$out_of_line" src/a/two.cpp "$anon"
check pass         "comments"                                     src/a/one.cpp "$comments" src/a/two.cpp "$anon"
check pass         "string and character literals"                src/a/one.cpp "$strings" src/a/two.cpp "$anon"
check pass         "local variable and local lambda"              src/a/one.cpp "$locals" src/a/two.cpp "$anon"
check pass         "a macro's body"                               src/a/one.cpp "$macro"  src/a/two.cpp "$anon"
check pass         "a function of a named namespace"              src/a/one.cpp "$public_named" src/a/two.cpp "$anon"
check pass         "variables with calls and function types"      src/a/one.cpp "$variables" src/a/two.cpp "$variables_too"
check pass         "names the noise has, but not as helpers"      src/a/one.cpp "$noise"  src/a/two.cpp "$noise_others"

# This tree keeps the rule.
if out=$("$script" 2>&1); then
  echo "ok: this tree"
else
  echo "FAIL: this tree"
  sed 's/^/    /' <<<"$out"
  failures=$((failures + 1))
fi

echo "$failures of $((rows + 1)) checks failed"
[ "$failures" -eq 0 ]
