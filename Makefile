# Front door: `make run` starts the game, `make test` builds both presets and runs every test.
.PHONY: setup build test soak run bench clean

JOBS ?= $(shell nproc)

setup:
	@scripts/setup

build: setup
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

test: setup
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)
	@ctest --preset default
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan

# The 92-order soak under the sanitizers (several minutes; `make test` plays one cycle there).
soak: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS) --target child_driver
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		POTIONSHOP_ASSETS=$(CURDIR)/assets build/asan/bin/child_driver --soak 46

run: build
	@scripts/run

bench: build
	@for b in build/default/bin/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
