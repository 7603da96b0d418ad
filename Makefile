# Front door: `make run` starts the game, `make test` builds both presets and runs every test.
.PHONY: setup build test run bench clean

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

run: build
	@scripts/run

bench: build
	@for b in build/default/bin/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
