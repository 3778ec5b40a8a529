/*
 * qzmsg.h - binary interface of the QZMsg locale modules.
 *
 * A locale module (k9w3en.so, k9w3fr.so, ...) exports two functions:
 *
 *   uint32_t qzextent(void *services);          hand over the services table
 *   void    *k9w3<code>(void *context, void *reporter);   make an instance
 *
 * The instance is a record of twelve pointer-sized slots (qzinstance below);
 * its lookup operation turns a 32-bit message identifier into a constant
 * NUL-terminated UTF-8 text that stays valid while the module is loaded.
 *
 * Host objects (services table, pool, report object) are records of
 * pointer-sized slots, each slot a function that takes the object itself as
 * its first argument. The module calls only the slots named below.
 *
 * This header is plain C so that hosts in C and C++ can include it.
 */
#ifndef QZMSG_H
#define QZMSG_H

#include <stdarg.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Status codes: 0 is success, errors have the top bit set. */
#define qzrc_ok UINT32_C(0x00000000)
#define qzrc_nomemory UINT32_C(0x803FC002)
#define qzrc_badhandle UINT32_C(0x803FC009)
#define qzrc_notfound UINT32_C(0x803FC0DD)

/* The value of the instance's tag; in memory order its bytes read "nevo". */
#define QZMSG_INSTANCE_TAG UINT32_C(0x6F76656E)

/* Name of the pool that the factory asks the services table for. */
#define QZMSG_POOL_NAME "QZMsg Pool"

/* Report kind that the factory uses when the instance cannot be allocated. */
#define QZMSG_REPORT_KIND_NOMEMORY 4

/* ---- Message identifiers ------------------------------------------------
 * bits 0-10   low 11 bits of the message number
 * bits 11-21  message group (0-2047)
 * bits 22-23  high 2 bits of the message number
 * bits 24-31  ignored by the catalog
 */
#define QZMSG_MAX_GROUP 2047u
#define QZMSG_MAX_NUMBER 8191u
static inline uint32_t qzmsg_identifier(uint32_t group, uint32_t number) {
  return ((group & 0x7FFu) << 11) | (number & 0x7FFu) |
         (((number >> 11) & 3u) << 22);
}
static inline uint32_t qzmsg_identifier_group(uint32_t identifier) {
  return (identifier >> 11) & 0x7FFu;
}
static inline uint32_t qzmsg_identifier_number(uint32_t identifier) {
  return (((identifier >> 22) & 3u) << 11) | (identifier & 0x7FFu);
}
/* Catalog key: group << 13 | number, the order of the compiled entries. */
static inline uint32_t qzmsg_key(uint32_t group, uint32_t number) {
  return ((group & QZMSG_MAX_GROUP) << 13) | (number & QZMSG_MAX_NUMBER);
}
static inline uint32_t qzmsg_key_group(uint32_t key) {
  return (key >> 13) & QZMSG_MAX_GROUP;
}
static inline uint32_t qzmsg_key_number(uint32_t key) {
  return key & QZMSG_MAX_NUMBER;
}
static inline uint32_t qzmsg_identifier_key(uint32_t identifier) {
  return qzmsg_key(qzmsg_identifier_group(identifier),
                   qzmsg_identifier_number(identifier));
}

/* ---- The catalog instance ---------------------------------------------- */

typedef uint32_t (*qzversion_fn)(void *instance, uint64_t *a, uint64_t *b,
                                 uint64_t *c);
typedef uint32_t (*qzdestroy_fn)(void *instance);
typedef uint32_t (*qzlookup_fn)(void *instance, uint32_t identifier,
                                const char **text_out);
typedef int64_t (*qzprobe_fn)(void *instance);

/* Twelve pointer-sized slots; the host reads the operations by position. The
 * factory writes the tag (4 bytes only) and the named slots; the slots called
 * unwritten keep whatever the pool's alloc delivered. */
typedef struct qzinstance {
  uint32_t tag;           /* slot 1, first 4 bytes */
  uint32_t tag_unwritten; /* slot 1, last 4 bytes */
  void *unwritten2;       /* slot 2 */
  void *unwritten3;       /* slot 3 */
  qzversion_fn version;   /* slot 4: stores 3, 2, 1 */
  qzversion_fn version2;  /* slot 5: stores 1, 1, 1 */
  void *context;          /* slot 6: the factory's first argument */
  qzdestroy_fn destroy;   /* slot 7 */
  void *unwritten8;       /* slot 8 */
  void *unwritten9;       /* slot 9 */
  void *pool;             /* slot 10: the pool the record lives in */
  qzlookup_fn lookup;     /* slot 11 */
  qzprobe_fn probe;       /* slot 12 */
} qzinstance;

#define QZMSG_INSTANCE_SIZE 96

/* ---- Host objects ------------------------------------------------------
 * Slot indices count from 0: "the seventh entry" is index 6. */

/* Services table, seventh entry. options points at three zeroed 64-bit
 * words; reporter is the factory's reporter argument (possibly null). */
#define QZSERVICES_CREATEPOOL 6
typedef void *(*qzcreatepool_fn)(void *services, void *options, void *reporter,
                                 const char *name);

/* Pool, third and fourth entries. The factory calls alloc with the size of
 * the instance record and flags 0. */
#define QZPOOL_DESTROY 2
#define QZPOOL_ALLOC 3
typedef uint32_t (*qzpooldestroy_fn)(void *pool);
typedef void *(*qzpoolalloc_fn)(void *pool, uint64_t size, uint64_t flags);

/* Report object, eighth entry. kind and status arrive sign-extended from
 * 32 bits; args holds the caller's variable arguments. */
#define QZREPORT_VREPORT 7
typedef uint32_t (*qzvreport_fn)(void *report, int64_t kind, int64_t status,
                                 va_list args);

/* Number of slots the module may address in each host object. */
#define QZSERVICES_SLOTS 7
#define QZPOOL_SLOTS 4
#define QZREPORT_SLOTS 8

/* Pool options block passed to createpool: all zero. */
typedef struct qzpooloptions {
  uint64_t word[3];
} qzpooloptions;

/* ---- Exports ----------------------------------------------------------- */

typedef uint32_t (*qzextent_fn)(void *services);
typedef void *(*qzfactory_fn)(void *context, void *reporter);

#define QZMSG_EXTENT_SYMBOL "qzextent"
#define QZMSG_MODULE_PREFIX "k9w3"

#ifdef __cplusplus
}
#endif

#endif /* QZMSG_H */
