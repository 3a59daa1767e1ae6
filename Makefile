SHELL := /bin/bash
# ScoreLoft: the everyday commands. CMake does the real work in build/.
#   make            build the program and its help file (Release); no tests
#   make run        build the program and its help and start it in DIR (default: ~/scoreloft)
#   make test       build everything and run every test
#   make bench      build and run the benchmarks
#   make instructions  callgrind's instruction counts: per game-file byte, and per key (needs valgrind)
#   make asan       the unit tests under AddressSanitizer + UndefinedBehaviorSanitizer
#   make fuzz       each file-reader fuzzer for FUZZ_SECONDS (needs clang)
#   make demo       start the program on the sample season, written anew into build/demo-season
#   make demo-season write the sample season (into DIR if given) without starting the program
#   make demo-big   start the program on the largest season (40 players, 40 games)
#   make demo-real  start the program on a real season: the 2020 Dodgers' team figures
#   make install    build and install (stripped) only the program, its help file and its
#                   manual page under PREFIX (default /usr/local; DESTDIR for a package,
#                   STATIC=OFF for a dynamically linked program); no googletest or benchmark
#   make uninstall  remove what make install wrote
#   make format     clang-format the C++ lines changed since BASE (default main), or FILES whole
#   make tidy       clang-tidy over src/ (or FILES) with the build's compile commands
#   make check-changed  clang-format and clang-tidy over the lines changed since BASE
#                   (default: the merge base with main; on main, the last commit), as CI does

BUILD        ?= build
INSTALL_BUILD ?= build-install
ASAN_BUILD   ?= build-asan
FUZZ_BUILD   ?= build-fuzz
# make run DIR=... starts the program in another data directory.
RUN_DIR      := $(if $(filter command line,$(origin DIR)),$(DIR),$(HOME)/scoreloft)
# make demo-season DIR=... writes the sample season there instead.
DEMO_DIR     := $(if $(filter command line,$(origin DIR)),$(DIR),$(BUILD)/demo-season)
PREFIX       ?= /usr/local
STATIC       ?= ON
FUZZ_SECONDS ?= 20
JOBS         ?= $(shell nproc 2>/dev/null || echo 2)
BASE         ?= main
GENERATOR    := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: all build build-all run test bench instructions asan fuzz demo demo-season demo-big demo-real install uninstall \
        format tidy check-changed clean

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$(PREFIX)

# The program and its help file only, so that a first build is quick; the
# tests, tools and benchmarks are built by the targets that use them.
build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target scoreloft help_file
	@# For editors and clang-tidy: the compile commands of this build at the root.
	@ln -sfn "$(BUILD)/compile_commands.json" compile_commands.json

# Everything of the build: the program, the tests, the tools, the benchmarks.
build-all: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)
	@ln -sfn "$(BUILD)/compile_commands.json" compile_commands.json

# Only the program and its help file: a newcomer's first run compiles no
# tests. The data directory is made on first use, never the source tree.
run: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target scoreloft help_file
	@mkdir -p "$(RUN_DIR)"
	@echo "ScoreLoft keeps its files in $(RUN_DIR)"
	cd "$(RUN_DIR)" && "$(abspath $(BUILD))/scoreloft"

test: build-all
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target benches
	@set -e; for b in $(BUILD)/bench/*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$b"; "$$b"; done

instructions: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target scoreloft make_demo_season app_bench
	@bash tools/instructions/instructions.sh $(BUILD)

asan:
	cmake -S . -B $(ASAN_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCORELOFT_SANITIZE=ON -DSCORELOFT_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

fuzz:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DSCORELOFT_FUZZ=ON -DSCORELOFT_TESTS=OFF -DSCORELOFT_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	@set -e; for f in $(FUZZ_BUILD)/fuzz/*; do [ -f "$$f" ] && [ -x "$$f" ] || continue; n=$$(basename "$$f"); \
	  mkdir -p "$(FUZZ_BUILD)/corpus/$$n"; echo "== fuzz $$n for $(FUZZ_SECONDS)s"; \
	  "$$f" -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
	    "$(FUZZ_BUILD)/corpus/$$n" $$( [ -d fuzz/corpus/$$n ] && echo fuzz/corpus/$$n ) 2>&1 | tail -n 15; \
	  [ "$${PIPESTATUS[0]}" = 0 ] || { echo "fuzzer $$n failed"; exit 1; }; done

# The default directory is the build's own and starts empty each time; a
# directory given with DIR keeps whatever else it holds.
demo-season: build
	cmake --build $(BUILD) -j $(JOBS) --target make_demo_season
	$(if $(filter command line,$(origin DIR)),,rm -rf "$(DEMO_DIR)")
	"$(BUILD)/make_demo_season" "$(DEMO_DIR)"

demo: demo-season
	cd "$(DEMO_DIR)" && "$(abspath $(BUILD))/scoreloft"

demo-big: build
	cmake --build $(BUILD) -j $(JOBS) --target make_demo_season
	rm -rf "$(BUILD)/demo-big"
	"$(BUILD)/make_demo_season" --big "$(BUILD)/demo-big"
	cd "$(BUILD)/demo-big" && "$(abspath $(BUILD))/scoreloft"

demo-real: build
	cmake --build $(BUILD) -j $(JOBS) --target make_demo_season
	rm -rf "$(BUILD)/demo-real"
	"$(BUILD)/make_demo_season" --game-log tests/tools/data/dodgers2020.txt LAN "$(BUILD)/demo-real"
	cd "$(BUILD)/demo-real" && "$(abspath $(BUILD))/scoreloft"

# A build of its own without the tests and benchmarks: installing needs
# neither googletest nor benchmark. The program is installed stripped;
# cmake's install_manifest.txt remembers what went where, for uninstall.
install:
	cmake -S . -B $(INSTALL_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$(PREFIX) \
	  -DSCORELOFT_TESTS=OFF -DSCORELOFT_BENCH=OFF -DSCORELOFT_STATIC=$(STATIC)
	cmake --build $(INSTALL_BUILD) -j $(JOBS) --target scoreloft help_file
	cmake --install $(INSTALL_BUILD) --prefix $(PREFIX) --strip

# Removes every file the last make install wrote (as its manifest lists
# them), and the program's own share directory, with its pitching folder,
# once they are empty.
uninstall:
	@test -f $(INSTALL_BUILD)/install_manifest.txt || { echo "nothing installed from here ($(INSTALL_BUILD)/install_manifest.txt is missing)"; exit 1; }
	@while IFS= read -r f || [ -n "$$f" ]; do [ -n "$$f" ] || continue; echo "removing $$f"; rm -f -- "$$f"; \
	  d=$$(dirname -- "$$f"); [ "$$(basename -- "$$d")" = pitching ] && rmdir -- "$$d" 2>/dev/null && d=$$(dirname -- "$$d"); \
	  [ "$$(basename -- "$$d")" = scoreloft ] && rmdir -- "$$d" 2>/dev/null || true; \
	done < $(INSTALL_BUILD)/install_manifest.txt

# The C++ files changed since BASE (committed, staged or not) and new ones; FILES overrides.
CHANGED_CXX = $(shell { git diff --name-only --diff-filter=d $$(git merge-base HEAD $(BASE)) -- ; \
                        git ls-files --others --exclude-standard ; } 2>/dev/null | \
                      grep -E '\.(cc|h)$$' | grep -E '^(src|tests|tools|bench|fuzz)/' | sort -u)

# Without FILES only the lines changed since BASE are laid out (new files
# whole), so that a change does not carry a reformat of code it left alone.
NEW_CXX = $(shell git ls-files --others --exclude-standard 2>/dev/null | \
                  grep -E '\.(cc|h)$$' | grep -E '^(src|tests|tools|bench|fuzz)/')
format:
	@if [ -n "$(FILES)" ]; then clang-format -i $(FILES) && echo "formatted: $(FILES)"; \
	elif [ -z "$(CHANGED_CXX)" ]; then echo "nothing to format"; \
	else git clang-format --quiet --force $$(git merge-base HEAD $(BASE)) -- $(CHANGED_CXX) >/dev/null; \
	  if [ -n "$(NEW_CXX)" ]; then clang-format -i $(NEW_CXX); fi; \
	  echo "formatted the changed lines of: $(CHANGED_CXX)"; fi

tidy: build
	@printf '%s\n' $(or $(FILES),$(shell git ls-files 'src/*.cc')) | \
	  xargs -P $(JOBS) -n 8 clang-tidy -p $(BUILD) --quiet

check-changed: build
	python3 tools/ci/checkChanged.py --build $(BUILD) --jobs $(JOBS) \
	  $(if $(filter command line,$(origin BASE)),--base $(BASE))

clean:
	rm -rf $(BUILD) $(INSTALL_BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
