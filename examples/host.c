/* A complete small host of a locale module, in plain C and with nothing of
 * this project but qzmsg.h: it loads a module, hands it a services table,
 * makes a catalog instance, looks messages up and destroys the instance.
 *
 *     example_host build/modules/k9w3fr.so 159/572 0x00475835
 *
 * prints one line per message: its text, or "(no text)" when the module
 * answers qzrc_notfound. A real host keeps one module and one instance per
 * session and looks up as many messages as it prints. */
#include "qzmsg.h"

#include <dlfcn.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Host objects are records of operations that the module calls by
 * position; the slots it never calls may hold anything. */
typedef void (*unused_slot)(void);

/* ---- A pool: every block it hands out is freed when it is destroyed ---- */

struct pool {
  unused_slot unused[QZPOOL_DESTROY];
  qzpooldestroy_fn destroy; /* third entry */
  qzpoolalloc_fn alloc;     /* fourth entry */
  void **blocks;            /* the host's own bookkeeping follows */
  size_t count;
};

static void *pool_alloc(void *self, uint64_t size, uint64_t flags) {
  struct pool *pool = self;
  void **blocks;
  void *block;
  (void)flags;
  blocks = realloc(pool->blocks, (pool->count + 1) * sizeof *blocks);
  if (blocks == NULL)
    return NULL;
  pool->blocks = blocks;
  block = malloc((size_t)size);
  if (block != NULL)
    pool->blocks[pool->count++] = block;
  return block;
}

static uint32_t pool_destroy(void *self) {
  struct pool *pool = self;
  size_t i;
  for (i = 0; i < pool->count; ++i)
    free(pool->blocks[i]);
  free(pool->blocks);
  free(pool);
  return qzrc_ok;
}

/* ---- The services table: the module asks it for its pool ---------------- */

struct services {
  unused_slot unused[QZSERVICES_CREATEPOOL];
  qzcreatepool_fn createpool; /* seventh entry */
};

static void *create_pool(void *services, void *options, void *reporter,
                         const char *name) {
  struct pool *pool = calloc(1, sizeof *pool);
  (void)services;
  (void)options;
  (void)reporter;
  (void)name; /* "QZMsg Pool" */
  if (pool == NULL)
    return NULL;
  pool->destroy = pool_destroy;
  pool->alloc = pool_alloc;
  return pool;
}

/* ---- A report object: the factory reports through it when it fails ----- */

struct reporter {
  unused_slot unused[QZREPORT_VREPORT];
  qzvreport_fn vreport; /* eighth entry */
};

static uint32_t print_report(void *self, int64_t kind, int64_t status,
                             va_list args) {
  (void)self;
  (void)args;
  fprintf(stderr, "catalog report: kind %lld, status 0x%08lX\n",
          (long long)kind, (unsigned long)(uint32_t)status);
  return qzrc_ok;
}

/* ---- Message names: group/number or an identifier ----------------------- */

static int parse_message(const char *text, uint32_t *identifier) {
  unsigned long group, number;
  char *end;
  if (strchr(text, '/') != NULL) {
    group = strtoul(text, &end, 10);
    if (*end != '/' || group > QZMSG_MAX_GROUP)
      return 0;
    number = strtoul(end + 1, &end, 10);
    if (*end != '\0' || number > QZMSG_MAX_NUMBER)
      return 0;
    *identifier = qzmsg_identifier((uint32_t)group, (uint32_t)number);
    return 1;
  }
  number = strtoul(text, &end, 0);
  if (*text == '\0' || *end != '\0' || number > 0xFFFFFFFFul)
    return 0;
  *identifier = (uint32_t)number;
  return 1;
}

int main(int argc, char **argv) {
  struct services services;
  struct reporter reporter;
  char factory_name[64];
  const char *base;
  void *library;
  qzextent_fn extent;
  qzfactory_fn factory;
  qzinstance *catalog;
  int i, status = 0;

  if (argc < 3) {
    fprintf(stderr, "usage: %s MODULE MESSAGE...\n", argv[0]);
    return 2;
  }
  /* The factory bears the module's name: k9w3fr.so exports k9w3fr. */
  base = strrchr(argv[1], '/');
  base = base != NULL ? base + 1 : argv[1];
  snprintf(factory_name, sizeof factory_name, "%.*s",
           (int)strcspn(base, "."), base);

  library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (library == NULL) {
    fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  /* POSIX's way of taking a function from dlsym without an object to
   * function pointer cast. */
  *(void **)&extent = dlsym(library, QZMSG_EXTENT_SYMBOL);
  *(void **)&factory = dlsym(library, factory_name);
  if (extent == NULL || factory == NULL) {
    fprintf(stderr, "%s: not a locale module (no %s or %s)\n", argv[1],
            QZMSG_EXTENT_SYMBOL, factory_name);
    dlclose(library);
    return 2;
  }

  memset(&services, 0, sizeof services);
  services.createpool = create_pool;
  memset(&reporter, 0, sizeof reporter);
  reporter.vreport = print_report;

  extent(&services); /* once, before any factory call */
  catalog = factory(NULL, &reporter);
  if (catalog == NULL) {
    fprintf(stderr, "%s: no catalog instance\n", argv[1]);
    dlclose(library);
    return 2;
  }

  for (i = 2; i < argc; ++i) {
    uint32_t identifier;
    const char *text;
    if (!parse_message(argv[i], &identifier)) {
      fprintf(stderr, "%s: not a message name\n", argv[i]);
      status = 2;
      continue;
    }
    if (catalog->lookup(catalog, identifier, &text) == qzrc_ok) {
      printf("%s\n", text);
    } else {
      printf("(no text)\n");
      if (status == 0)
        status = 1;
    }
  }

  /* Texts stay valid after destroy, until the module is unloaded. */
  catalog->destroy(catalog);
  dlclose(library);
  return status;
}
