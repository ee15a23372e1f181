#!/usr/bin/env python3
"""scripts/check_element_changes.py over one-class trees: each shape below once slipped past it and is
refused now, and the two everyday forms beside them (a one-line Assign setter, a lambda on the element's
own event) still pass.

Usage: element_changes_shapes_test.py SOURCE_DIR
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile

ELEMENT = """#pragma once
class UiElement {
 public:
  void SetIsVisible(bool value) { Assign(isVisible_, value); }
  virtual void Layout() {}

 protected:
  void CheckDrawThread() const {}
  template <class Field, class Value>
  void Assign(Field& field, Value&& value) {
    CheckDrawThread();
    field = value;
  }

 private:
  bool isVisible_ = true;
};
"""

# (name, the class's header, the text the check's sentence must hold; None where it must pass)
SHAPES = [
    ("a lambda on an event with no owner",
     """class Probe : public UiElement {
 public:
  Probe() { ThemeChanged().Subscribe([this] { Hide(); }); }
 private:
  void Hide() { hidden_ = true; }
  bool hidden_ = false;
};""", "Probe::Probe (a lambda in it) can be reached"),
    ("a lambda on a static event",
     """class Probe : public UiElement {
 public:
  Probe() { Settings::Changed.Subscribe([this] { Hide(); }); }
 private:
  void Hide() { hidden_ = true; }
  bool hidden_ = false;
};""", "Probe::Probe (a lambda in it) can be reached"),
    ("this through a raw alias into a pool task",
     """class Probe : public UiElement {
 public:
  void Reload() {
    CheckDrawThread();
    Probe* self = this;
    base::Run([self] { self->Tally(); });
  }
 private:
  void Tally() { tally_ = 1; }
  int tally_ = 0;
};""", "Probe::Reload takes the element off the frame: a task"),
    ("a thread made with braces",
     """class Probe : public UiElement {
 public:
  void Reload() {
    CheckDrawThread();
    worker_ = std::jthread{[this] { Tally(); }};
  }
 private:
  void Tally() { tally_ = 1; }
  int tally_ = 0;
  std::jthread worker_;
};""", "Probe::Reload takes the element off the frame: a task"),
    ("the element base named through an alias",
     """using Base = UiElement;
class Probe : public Base {
 public:
  void Show(int value) { value_ = value; }
 private:
  int value_ = 0;
};""", "Probe::Show can be reached"),
    ("an attribute before a member",
     """class Probe : public UiElement {
 public:
  [[nodiscard]] bool Poke() { return ++pokes_ > 0; }
 private:
  int pokes_ = 0;
};""", "Probe::Poke can be reached"),
    ("an element's own member named Assign",
     """class Probe : public UiElement {
 public:
  void SetValue(int value) { Assign(value); }
 private:
  void Assign(int value) { value_ = value; }
  int value_ = 0;
};""", "Probe::SetValue can be reached"),
    ("a one-line Assign setter",
     """class Probe : public UiElement {
 public:
  void SetValue(int value) { Assign(value_, value); }
 private:
  int value_ = 0;
};""", None),
    ("a lambda on the element's own event",
     """class Probe : public UiElement {
 public:
  Probe() {
    Changed().Subscribe([this] { Hide(); });
    Clicked.Subscribe([this] { Hide(); });
  }
  base::Event<>& Changed() { return changed_; }
  base::Event<> Clicked;
 private:
  void Hide() { hidden_ = true; }
  base::Event<> changed_;
  bool hidden_ = false;
};""", None),
]


def main(argv):
    source = pathlib.Path(argv[1])
    script = source / "scripts" / "check_element_changes.py"
    failed = []
    for name, header, expected in SHAPES:
        tree = pathlib.Path(tempfile.mkdtemp(prefix="element-shape-"))
        try:
            (tree / "src/tirsane/scene").mkdir(parents=True)
            (tree / "src/tirsane/controls").mkdir(parents=True)
            (tree / "src/tirsane/scene/UiElement.h").write_text(ELEMENT)
            (tree / "src/tirsane/controls/Probe.h").write_text(
                '#pragma once\n#include "tirsane/scene/UiElement.h"\n' + header + "\n")
            run = subprocess.run([sys.executable, "-B", str(script), str(tree)], capture_output=True, text=True)
            said = run.stdout + run.stderr
            if expected is None and run.returncode != 0:
                failed.append(f"{name}: refused, but it is allowed:\n{said}")
            elif expected is not None and (run.returncode == 0 or expected not in said):
                failed.append(f"{name}: not refused as '{expected}':\n{said}")
        finally:
            shutil.rmtree(tree)
    for line in failed:
        print(line)
    print(f"{len(SHAPES) - len(failed)} passed, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
