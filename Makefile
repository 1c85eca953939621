# The two everyday commands: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: deps configure build run test bench fuzz clean

deps:
	bash scripts/install-deps.sh

configure:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: deps configure
	cmake --build $(BUILD)

run: build
	bash scripts/run.sh $(BUILD)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j2

bench: build
	$(BUILD)/bench/orvane-bench

fuzz: deps
	bash scripts/fuzz.sh $(SECONDS_TO_FUZZ)

clean:
	rm -rf $(BUILD) build-asan build-fuzz
