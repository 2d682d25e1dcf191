# The two set-up commands: `make demo` and `make test`. Both install what is missing first.
BUILD   ?= build
DEMO_DB ?= $(CURDIR)/demo/torva19.az
JOBS    ?= $(shell nproc)

.PHONY: deps build demo test bench clean

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)

demo: build
	@scripts/run-demo.sh $(BUILD) "$(DEMO_DB)"

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD)
