// SPDX-License-Identifier: Apache-2.0
/* An integrator's first program: find the installed module, make it, cut a
 * token, read a number through its converter and end it. C11 only. */
#include <nlp_da/nlp_da.h>
#include <nuv_utils.h>
#include <stdio.h>
#include <string.h>

static int32_t open_lexicon(void *user, int32_t a, int32_t b) {
    (void)user;
    (void)a;
    (void)b;
    return 0;
}

int main(void) {
    HostContext host = {0};
    host.OpenLexicon = open_lexicon;
    Lang *lang = LangCreate(&host, NULL, NULL);
    if (lang == NULL || lang->interface_count != 1) return 1;
    LangInterface *da = lang->interfaces[0];
    TokenType type = TOKEN_OTHER;
    int32_t length = da->GetToken(da, u"hus 12", &type);
    CStr out = CStrCreate(256);
    int read = HConverter_read(lang->converter, "xn", "12", out);
    int ok = length == 3 && type == TOKEN_LETTERS && read == 0 && strcmp(CStrStr(out), "tolv") == 0;
    printf("%s\n", CStrStr(out));
    CStrDestroy(out);
    lang->Destroy(lang);
    return ok ? 0 : 1;
}
